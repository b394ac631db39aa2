#pragma once
// The file directory picker.
#include <string>
#include <vector>

#include "run/loop_services.h"
#include "run/window_kit.h"

namespace shell {

using Text = std::string;

class FilePicker {
 public:
  FilePicker(const WindowKit& kit, LoopServices& loop) : kit_(kit), loop_(loop) {}
  // Lets the user pick a file matching `spec` ("" means "*.*"): its name
  // as listed (the first padded to 12 characters). Returns true when
  // nothing was picked.
  bool pickFile(const Text& spec, Text& picked);
  // Fills `names` (names[0] empty, names from 1) with up to `capacity`
  // matching names, sorted, the first padded to 12 characters; shows a
  // notice when none matches unless quiet. Returns the count.
  int directoryScan(const Text& spec, int capacity, bool quiet, std::vector<Text>& names);

 private:
  void noMatchNotice();
  WindowKit kit_;
  LoopServices& loop_;
};

}  // namespace shell

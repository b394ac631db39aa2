#pragma once
// The function-key macros of macro.men and their view (Alt-M).
#include <array>
#include <string>

#include "run/loop_services.h"
#include "run/window_kit.h"

namespace shell {

using Text = std::string;

class Macros {
 public:
  Macros(const WindowKit& kit, LoopServices& loop) : kit_(kit), loop_(loop) {}
  void loadMacros();
  void showMacros();

  std::array<Text, 10> MacroTexts;    // as typed: "!" turned into CR
  std::array<Text, 10> MacroRecords;  // as read, for the view

 private:
  WindowKit kit_;
  LoopServices& loop_;
};

}  // namespace shell

#pragma once
// The message windows of the utilities: a few lines from row 12, column 20,
// over the screen, which is saved in the second buffer meanwhile.
#include <string>
#include <vector>

#include "run/loop_services.h"
#include "run/window_kit.h"

namespace shell {

using Text = std::string;

struct Notice {
  std::vector<Text> lines;
  int right;  // the last column of the interior
  int frameStyle;
  Colour textColours;
};

// Shows the notice until a key (consumed) or a mouse button, with the clock
// running; true when a button ended it.
bool showNotice(const WindowKit& kit, LoopServices& loop, const Notice& notice);

}  // namespace shell

#pragma once
// The framed windows that open over the menu (the macros, the schedule, the
// statistics, the sub-menu window): frame, title, hint and shadow drawn in one
// go, and the close of those that only wait for a key or a click.
#include <string>

#include "run/loop_services.h"
#include "run/window_kit.h"

namespace shell {

using Text = std::string;

struct FramedWindow {
  int left, top, right, bottom;  // the box, as DrawBox takes it
  Text title;                    // over the top edge
  int titleColumn;
  Text hint;                     // over the bottom edge
  int hintColumn;
};

// Draws the window: its double frame in a pair of the colour table (growing
// from the centre when the settings ask for exploding windows), the title
// and the hint in that pair, then the shadow. The pair stays current.
void drawFramedWindow(const WindowKit& kit, Colour colours, const FramedWindow& window);

// Shows the pointer and waits for a key or a mouse button, then puts back
// the screen saved in the first buffer and, after a button, waits five
// ticks; the idle time starts afresh, in the menu's colours.
void closeFramedWindowOnKeyOrButton(const WindowKit& kit, LoopServices& loop);

}  // namespace shell

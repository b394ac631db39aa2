#pragma once
// What every window of the shell draws with: the virtual PC, the toolkit
// over its screen, the colour table of the menu, and the facts of the run
// that decide how a window looks (exploding windows, the cursor shapes).
#include "platform/virtual_pc.h"
#include "run/colours.h"
#include "run/run_state.h"
#include "toolkit/toolkit.h"

namespace shell {

struct WindowKit {
  platform::VirtualPc& pc;
  toolkit::Toolkit& tk;
  const ColourTable& colours;
  const RunState& run;

  // Sets the current colours to a pair of the colour table.
  void useColours(Colour c) const { tk.SetColours(colours[c].fg, colours[c].bg); }
};

}  // namespace shell

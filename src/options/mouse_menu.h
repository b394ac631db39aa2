#pragma once
// The right-click menu of the Alt-key functions: seven fixed lines, no
// highlight, driven by the mouse (Enter takes the first line).
#include "run/loop_services.h"
#include "run/window_kit.h"

namespace shell {

class Blanker;
class Macros;
class Schedule;
class Utilities;

class MouseMenu {
 public:
  MouseMenu(const WindowKit& kit, LoopServices& loop, Utilities& utilities, Schedule& schedule, Macros& macros,
            Blanker& blanker)
      : kit_(kit), loop_(loop), utilities_(utilities), schedule_(schedule), macros_(macros), blanker_(blanker) {}
  // Ends at the top of the main loop, after the chosen function.
  void mouseMenu();

  int MouseMenuChoice = 1;

 private:
  void drawWindow();
  // True when a line was chosen, false for Esc or a right click.
  bool waitForChoice();
  void runChoice();
  WindowKit kit_;
  LoopServices& loop_;
  Utilities& utilities_;
  Schedule& schedule_;
  Macros& macros_;
  Blanker& blanker_;
};

}  // namespace shell

#pragma once
// The sub-menu window ("( Options! )") of an option whose title begins
// with "-": up to five sub-options chosen by arrows and Enter, a hot letter
// or a click.
#include <string>

#include "platform/virtual_pc.h"

namespace shell {

class Porticor;
struct SubMenuEntry;
using Text = std::string;

class SubMenuWindow {
 public:
  explicit SubMenuWindow(Porticor& app) : app_(app) {}
  // Opens the window of option `option`; returns once a sub-option has been
  // chosen and its password has passed (FromSubMenu, ChosenSubOption and
  // SubRecordNumber set) so the launch goes on. Esc, or Enter on a slot
  // without a sub-option, continues at the top of the main loop.
  void subMenuWindow(int option);
  // Where a choice given up from a sub-option continues: the window is still
  // on the screen and keeps its highlight.
  void reenter();

  int SubMenuHighlight = 1;
  int SubMenuShown = 0;

 private:
  void drawWindow();
  void drawLine(int i, bool highlighted);
  void highlight(int i);
  Text waitForReply();
  bool clickTest(const platform::MouseState& m);
  void moveHighlight(int step);
  int hotLetterMatch(const Text& reply) const;
  [[noreturn]] void close();
  const SubMenuEntry& entry(int i) const;
  Porticor& app_;
};

}  // namespace shell

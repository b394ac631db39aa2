#pragma once
// The sub-menu window ("( Options! )") of an option whose title begins
// with "-": up to five sub-options chosen by arrows and Enter, a hot letter
// or a click.
#include <string>

#include "formats/menu_records.h"
#include "formats/settings.h"
#include "run/loop_services.h"
#include "run/window_kit.h"

namespace shell {

class CommandAddition;
class PasswordGate;
using Text = std::string;

class SubMenuWindow {
 public:
  SubMenuWindow(const WindowKit& kit, LoopServices& loop, ShellSettings& settings, const MenuTables& menus,
                PasswordGate& gate, CommandAddition& addition)
      : kit_(kit), loop_(loop), settings_(settings), menus_(menus), gate_(gate), addition_(addition) {}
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
  WindowKit kit_;
  LoopServices& loop_;
  ShellSettings& settings_;
  const MenuTables& menus_;
  PasswordGate& gate_;
  CommandAddition& addition_;
};

}  // namespace shell

#pragma once
// The main loop: polling, the once-per-second tick, key dispatch, the
// launch path, the invalid-key help and the way back out of a dialog.
#include <string>

#include "formats/settings.h"
#include "platform/virtual_pc.h"
#include "run/loop_services.h"
#include "run/window_kit.h"
#include "shell/run_control.h"

namespace shell {

class Blanker;
class CommandAddition;
class Launcher;
class Macros;
class MenuFiles;
class MenuScreen;
class MouseMenu;
class PasswordGate;
class Schedule;
class SubMenuWindow;
class Utilities;

// The parts of the run the main loop dispatches to.
struct MainLoopParts {
  MenuFiles& menus;
  MenuScreen& screen;
  Launcher& launcher;
  Schedule& schedule;
  Utilities& utilities;
  CommandAddition& addition;
  PasswordGate& gate;
  Blanker& blanker;
  SubMenuWindow& subMenu;
  MouseMenu& mouseMenu;
  Macros& macros;
};
using Text = std::string;

class MainLoop : public LoopServices {
 public:
  MainLoop(const WindowKit& kit, ShellSettings& settings, const MainLoopParts& parts, RunControl& run)
      : kit_(kit), settings_(settings), parts_(parts), run_(run) {}

  // The top of the loop and its polling; returns when a handled key or
  // click should start the loop again from its top.
  void mainLoop();
  void secondTick();
  void resetIdle() override;
  void returnToMenu() override;
  void invalidKeyHelp();

  bool waitForKeyOrButton() override;
  platform::MouseState keepClockRunning() override;
  void redrawMenu() override;
  void redrawStatusLine() override;
  std::string dateText() override;
  // Without the clock shown: the time of the next tick with work to do (the
  // blank delay's end, a scheduled operation's minute), so that the idle
  // menu sleeps until then; -1 when every tick may have work.
  int64_t nextWorkingTick() const;

  // The launch path for option n (ChosenOption).
  void launchOption(int n);
  // Steps 5 onwards of the launch path, for the chosen record.
  void launchChosenRecord();

  int IdleSeconds = 0;
  Text LastTimeShown;
  // The second of the day the idle count last counted to (-1: none yet): a
  // tick counts the seconds since then, and the due check looks back to it.
  int LastTickSecond = -1;
  Text PendingKey;

 private:
  void dispatchExtended(uint8_t scanCode);
  void dispatchCharacter(char key);
  int hitTest(const platform::MouseState& m) const;
  int currentSecond() const;
  WindowKit kit_;
  ShellSettings& settings_;
  MainLoopParts parts_;
  RunControl& run_;
};

}  // namespace shell

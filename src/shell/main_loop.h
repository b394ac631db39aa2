#pragma once
// The main loop: polling, the once-per-second tick, key dispatch, the
// launch path, the invalid-key help and the way back out of a dialog.
#include <string>

#include "platform/virtual_pc.h"

namespace shell {

class Porticor;
using Text = std::string;

class MainLoop {
 public:
  explicit MainLoop(Porticor& app) : app_(app) {}

  // The top of the loop and its polling; returns when a handled key or
  // click should start the loop again from its top.
  void mainLoop();
  void secondTick();
  // The idle count starts again from now.
  void resetIdle();
  void returnToMenu();
  void invalidKeyHelp();

  // The wait of the windows that keep the clock running: until a key has
  // been read or a button is down; true when a button ended it.
  bool waitForKeyOrButton();
  // One pass of those waits: the tick when the second changed, resetIdle
  // when the mouse moved. Returns the mouse state read.
  platform::MouseState keepClockRunning();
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
  int ChosenOption = 0;
  bool FromSubMenu = false;
  int SubRecordNumber = 0;
  int ChosenSubOption = 0;
  Text PendingKey;
  bool PickedByClick = false;
  platform::MouseState LastMouse;

 private:
  void dispatchExtended(uint8_t scanCode);
  void dispatchCharacter(char key);
  int hitTest(const platform::MouseState& m) const;
  int currentSecond() const;
  Porticor& app_;
};

}  // namespace shell

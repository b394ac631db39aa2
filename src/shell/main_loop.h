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
  void resetIdle() { IdleSeconds = 0; }
  void returnToMenu();
  void invalidKeyHelp();

  // The wait of the windows that keep the clock running: until a key has
  // been read or a button is down; true when a button ended it.
  bool waitForKeyOrButton();
  // One pass of those waits: the tick when the second changed, resetIdle
  // when the mouse moved. Returns the mouse state read.
  platform::MouseState keepClockRunning();

  // The launch path for option n (ChosenOption).
  void launchOption(int n);
  // Steps 5 onwards of the launch path, for the chosen record.
  void launchChosenRecord();

  int IdleSeconds = 0;
  Text LastTimeShown;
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
  Porticor& app_;
};

}  // namespace shell

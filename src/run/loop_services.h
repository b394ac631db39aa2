#pragma once
// What the main loop offers the windows it opens: the idle count, the
// clock that keeps running while a window waits, the mouse as last read,
// the option being chosen, and the menu screen behind the windows. The
// main loop implements it; a feature holds this, never the whole shell.
#include <string>

#include "platform/virtual_pc.h"

namespace shell {

class LoopServices {
 public:
  // The idle count starts again from now.
  virtual void resetIdle() = 0;
  // One pass of a window's wait that keeps the clock running: the tick
  // when the second changed, resetIdle when the mouse moved. Returns the
  // mouse state read.
  virtual platform::MouseState keepClockRunning() = 0;
  // That wait until a key has been read or a button is down; true when a
  // button ended it.
  virtual bool waitForKeyOrButton() = 0;
  // The menu screen drawn again as it was, without reading its file (after
  // a blank), and the sub-menus read when they are due.
  virtual void redrawMenu() = 0;
  // The status line drawn again (after the date or time was set).
  virtual void redrawStatusLine() = 0;
  // Today's date in the menu's date format.
  virtual std::string dateText() = 0;
  // The end of a dialog: its screen put back, then on to the launch when
  // its password was accepted, else back to the menu or to the sub-menu
  // window it was opened from.
  virtual void returnToMenu() = 0;

  // The mouse as the last wait read it.
  platform::MouseState LastMouse;
  // The option being launched, and whether from the sub-menu window, with
  // its record and sub-option.
  int ChosenOption = 0;
  bool FromSubMenu = false;
  int SubRecordNumber = 0;
  int ChosenSubOption = 0;
  // The option was picked with a click rather than a key.
  bool PickedByClick = false;

 protected:
  ~LoopServices() = default;
};

}  // namespace shell

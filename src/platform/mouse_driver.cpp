/*
 * Holds the mouse state that both sides share: the program resets it, shows or hides the pointer
 * and sets its masks, while the host supplies the position.
 */
#include "platform/mouse_driver.h"

namespace platform {

bool MouseDriver::reset() {
  if (!installed_) return false;
  visible_ = -1;
  x_ = 320;
  y_ = 96;
  wheel_ = 0;
  screenMask_ = 0x77FF;
  cursorMask_ = 0x7700;
  return true;
}

int MouseDriver::takeWheel() {
  const int notches = installed_ ? wheel_ : 0;
  wheel_ = 0;
  return notches;
}

void MouseDriver::show() {
  if (installed_ && visible_ < 0) ++visible_;
}

void MouseDriver::hide() {
  // Hides add up: after two from the shown state (0 to -2), two shows are needed.
  if (installed_) --visible_;
}

void MouseDriver::setTextPointer(uint16_t screenMask, uint16_t cursorMask) {
  screenMask_ = screenMask;
  cursorMask_ = cursorMask;
}

void MouseDriver::hostMove(int row, int col) {
  if (row < 1) row = 1;
  if (row > 25) row = 25;
  if (col < 1) col = 1;
  if (col > 80) col = 80;
  x_ = (col - 1) * 8;
  y_ = (row - 1) * 8;
  reported_ = true;
}

}  // namespace platform

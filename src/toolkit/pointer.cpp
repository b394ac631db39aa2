// The mouse driver's pointer and state. Without a driver (interrupt 33h
// vector zero) a call would jump to nowhere, so none is made.
#include "toolkit/toolkit.h"

namespace toolkit {

bool Toolkit::MouseDriverPresent() const { return !pc_.vectors().get(platform::vec::Mouse).isNull(); }

void Toolkit::HidePointer() {
  if (MouseDriverPresent()) pc_.mouse().hide();
}

void Toolkit::ShowPointer() {
  if (MouseDriverPresent()) pc_.mouse().show();
}

platform::MouseState Toolkit::ReadPointer() {
  if (!MouseDriverPresent()) return {};
  return pc_.readMouse();
}

Text WheelKeys::next() {
  if (steps_ == 0) return {};
  const bool down = steps_ > 0;
  steps_ += down ? -1 : +1;
  return Text{'\0', static_cast<char>(down ? platform::scan::Down : platform::scan::Up)};
}

}  // namespace toolkit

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

}  // namespace toolkit

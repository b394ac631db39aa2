#pragma once
// The mouse driver of interrupt 33h as a text-mode program sees it:
// presence, the show/hide counter, the position in pixels (8 per cell),
// the buttons, the wheel and the text pointer masks. The host feeds position,
// buttons and wheel notches; the pointer itself is composed onto the
// picture by the host.
#include <cstdint>

namespace platform {

namespace button {
constexpr int Left = 1, Right = 2, Middle = 4;
}

class MouseDriver {
 public:
  // Whether a driver is loaded at all (interrupt 33h vector not zero).
  void setInstalled(bool installed) { installed_ = installed; }
  bool installed() const { return installed_; }

  // Function 0: reset. Hides the pointer, centres it, and reports whether a
  // mouse is present.
  bool reset();
  // Functions 1 and 2.
  void show();
  void hide();
  bool pointerShown() const { return installed_ && visible_ >= 0; }
  // Function 3: position in pixels and button bits.
  int x() const { return installed_ ? x_ : 0; }
  int y() const { return installed_ ? y_ : 0; }
  int buttons() const { return installed_ ? buttons_ : 0; }
  // The wheel's notches since the last call, as drivers with a wheel give
  // them in BH of function 3: negative away from the user (up), positive
  // towards (down). Reading them clears the count.
  int takeWheel();
  // Function 0Ah: software text pointer with screen and cursor masks.
  void setTextPointer(uint16_t screenMask, uint16_t cursorMask);
  // The cell as the pointer shows it: (cell AND screen mask) XOR cursor mask.
  uint16_t pointerCell(uint16_t cell) const {
    return static_cast<uint16_t>((cell & screenMask_) ^ cursorMask_);
  }

  // 1-based cell of the pointer.
  int column() const { return x() / 8 + 1; }
  int row() const { return y() / 8 + 1; }

  // Host side: the latest state of the real mouse, in cells.
  void hostMove(int row, int col);
  void hostButtons(int bits) { buttons_ = bits; }
  void hostWheel(int notches) { wheel_ += notches; }
  // The host has heard from a mouse at least once (the pointer is drawn only then).
  bool reported() const { return reported_; }

 private:
  bool installed_ = true;
  int visible_ = -1;
  int x_ = 320, y_ = 96;
  int buttons_ = 0;
  int wheel_ = 0;
  bool reported_ = false;
  uint16_t screenMask_ = 0x77FF, cursorMask_ = 0x7700;
};

}  // namespace platform

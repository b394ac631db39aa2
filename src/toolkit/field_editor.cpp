// The masked field editor: one line of text edited in place at the cursor,
// each position accepting what its mask character allows. A field longer
// than the room it is shown in scrolls sideways under the editing position.
#include <algorithm>
#include <cassert>
#include <optional>
#include <utility>

#include "toolkit/toolkit.h"

namespace toolkit {

namespace {

constexpr char Enter = '\r', Esc = 27, Tab = '\t', Backspace = 8;
constexpr char FixedPosition = ' ';
constexpr uint8_t FirstRequiredCode = 129;
constexpr int ClickPauseTicks = 5;

namespace key {
constexpr uint8_t ShiftTab = 0x0F, AltF = 0x21, F1 = 0x3B, F10 = 0x44, Home = 0x47, Up = 0x48,
                  PgUp = 0x49, Left = 0x4B, Right = 0x4D, End = 0x4F, Down = 0x50, PgDn = 0x51,
                  Ins = 0x52, Del = 0x53, CtrlLeft = 0x73, CtrlRight = 0x74, CtrlEnd = 0x75;
}

Text extended(uint8_t scanCode) { return Text{'\0', static_cast<char>(scanCode)}; }

// The keys that end the edit and go back to the caller.
bool isExitKey(const Text& k) {
  if (k.size() == 1) return k[0] == Enter || k[0] == Esc || k[0] == Tab;
  const uint8_t scanCode = static_cast<uint8_t>(k[1]);
  return scanCode == key::Up || scanCode == key::Down || scanCode == key::PgUp ||
         scanCode == key::PgDn || (scanCode >= key::F1 && scanCode <= key::F10) ||
         scanCode == key::ShiftTab || scanCode == key::AltF;
}

bool isWordSeparator(char c) { return c == ' ' || c == '.' || c == '\\' || c == '/' || c == '"'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isRequired(char maskChar) { return static_cast<uint8_t>(maskChar) >= FirstRequiredCode; }

// What a position with this mask character stores for a typed character;
// nothing when the character is refused there. Letters are converted
// before they are tested, so only A-Z (or a-z) pass the letter classes.
std::optional<char> accepted(char maskChar, char c) {
  char maskClass = maskChar;
  if (isRequired(maskChar)) {
    if (c == ' ') return std::nullopt;
    maskClass = static_cast<char>(static_cast<uint8_t>(maskChar) - 128);
  }
  const char upper = static_cast<char>(c & 0xDF), lower = static_cast<char>(c | 0x20);
  const bool upperLetter = upper >= 'A' && upper <= 'Z', lowerLetter = lower >= 'a' && lower <= 'z';
  switch (maskClass) {
    case '#': return isDigit(c) || c == ' ' || c == '-' || c == '.' ? std::optional(c) : std::nullopt;
    case '9': return isDigit(c) ? std::optional(c) : std::nullopt;
    case '@': return isDigit(c) || c == ' ' ? std::optional(c) : std::nullopt;
    case 'A': return upperLetter ? std::optional(upper) : std::nullopt;
    case 'a': return lowerLetter ? std::optional(lower) : std::nullopt;
    case 'B': return c == ' ' ? std::optional(c) : upperLetter ? std::optional(upper) : std::nullopt;
    case 'b': return c == ' ' ? std::optional(c) : lowerLetter ? std::optional(lower) : std::nullopt;
    case FixedPosition: return std::nullopt;
    default: return c;
  }
}

// One call of the editor: the work text under its mask at the field origin,
// `visible` cells of it on the screen from the first shown position on.
class FieldEditor {
 public:
  FieldEditor(Toolkit& tk, Text& work, const Text& mask, int& position, int visible,
              platform::CursorShape full, platform::CursorShape half, bool typingReplaces)
      : tk_(tk), video_(tk.pc().video()), work_(work), mask_(mask), position_(position),
        length_(static_cast<int>(work.size())), visible_(std::clamp(visible, 1, length_)), full_(full),
        half_(half), row_(video_.cursorRow() + 1), col_(video_.cursorCol() + 1), typingReplaces_(typingReplaces) {}

  // Edits until an exit key is accepted and returns it.
  Text edit() {
    if (position_ < 1 || position_ > length_) position_ = 1;
    follow();
    redraw();
    placeCursor();
    for (;;) {
      std::optional<Text> exitKey = nextKey();
      if (exitKey && finish()) return *exitKey;
    }
  }

  // The field as it is returned: trailing blanks gone, the rest of the
  // field blanked on screen (the view stays where it was), the cursor off.
  void close() {
    const Text kept = TrimRight(work_);
    Text shown = kept.substr(std::min(static_cast<size_t>(first_ - 1), kept.size()));
    shown.resize(static_cast<size_t>(visible_), ' ');
    tk_.HidePointer();
    tk_.PutText(shown, row_, col_);
    tk_.ShowPointer();
    work_ = kept;
    cursorOff();
  }

 private:
  char& at(int p) { return work_[static_cast<size_t>(p - 1)]; }
  char maskAt(int p) const { return mask_[static_cast<size_t>(p - 1)]; }
  void clamp() { position_ = std::clamp(position_, 1, length_); }

  void redraw() {
    tk_.HidePointer();
    tk_.PutText(work_.substr(static_cast<size_t>(first_ - 1), static_cast<size_t>(visible_)), row_, col_);
    tk_.ShowPointer();
  }

  // Scrolls the view just far enough to show the editing position; true
  // when it moved. A field shown whole never scrolls.
  bool follow() {
    const int first = std::clamp(first_, position_ - visible_ + 1, position_);
    if (first == first_) return false;
    first_ = first;
    return true;
  }

  // Fixed positions are passed over in the current direction, turning back
  // at either end of the field.
  void placeCursor() {
    while (maskAt(position_) == FixedPosition) {
      position_ += direction_;
      if (position_ >= length_) {
        position_ = length_;
        direction_ = -1;
      }
      if (position_ < 1) {
        position_ = 1;
        direction_ = +1;
      }
    }
    if (follow()) redraw();
    video_.setCursorPosition(row_ - 1, col_ + position_ - first_ - 1);
    video_.setCursorShape(insert_ ? half_ : full_);
  }

  void cursorOff() {
    platform::CursorShape off = video_.cursorShape();
    off.start |= 0x20;
    video_.setCursorShape(off);
  }

  // Waits for a key or a button and handles it; an exit key is returned.
  std::optional<Text> nextKey() {
    for (;;) {
      const Text k = tk_.pc().readKeyText();
      if (!k.empty()) {
        cursorOff();
        return handleKey(k);
      }
      const platform::MouseState m = tk_.ReadPointer();
      if (m.buttons & (platform::button::Right | platform::button::Middle)) {
        tk_.pc().waitTicks(ClickPauseTicks);
        return Text(1, Esc);
      }
      if (m.buttons & platform::button::Left) {
        typingReplaces_ = false;
        return leftClick(m);
      }
    }
  }

  std::optional<Text> handleKey(const Text& k) {
    const bool replace = std::exchange(typingReplaces_, false);
    if (isExitKey(k)) return k;
    direction_ = +1;
    if (k.size() == 2) return extendedKey(static_cast<uint8_t>(k[1]));
    if (k[0] == Backspace) {
      backspace();
    } else {
      if (replace && static_cast<uint8_t>(k[0]) >= ' ') clearText();
      offer(k[0]);
    }
    return std::nullopt;
  }

  // Every position from `from` on that is not fixed becomes a blank.
  void blankFrom(int from) {
    for (int p = from; p <= length_; ++p)
      if (maskAt(p) != FixedPosition) at(p) = ' ';
    redraw();
  }

  // The whole text given up for what is typed: blank, edited from the start.
  void clearText() {
    position_ = 1;
    blankFrom(1);
  }

  std::optional<Text> extendedKey(uint8_t scanCode) {
    switch (scanCode) {
      case key::Left:
        --position_;
        direction_ = -1;
        clamp();
        redraw();
        break;
      case key::Right:
        ++position_;
        clamp();
        redraw();
        break;
      case key::Home: position_ = 1; break;
      case key::End:
        direction_ = -1;
        toEnd();
        redraw();
        break;
      case key::Ins: insert_ = !insert_; break;
      case key::Del:
        deleteAt(position_);
        redraw();
        break;
      case key::CtrlRight: wordJump(+1); break;
      case key::CtrlLeft:
        direction_ = -1;
        wordJump(-1);
        break;
      case key::CtrlEnd:
        blankFrom(position_);
        break;
      default:
        // Other extended keys (Ctrl+Home, Alt+X, Shift+F1, ...) do nothing.
        // Taking them as a click where the pointer was last seen would make
        // a stray key in a terminal, where such keys are common, end the
        // edit with Enter and run a half-typed command.
        break;
    }
    placeCursor();
    return std::nullopt;
  }

  // To the cell after the last non-blank character (or stay at the end).
  void toEnd() {
    int p = length_;
    while (p > 1 && at(p) == ' ') --p;
    if (at(p) == ' ') position_ = 1;
    else position_ = p < length_ ? p + 1 : p;
  }

  void backspace() {
    if (position_ > 1) {
      int p = position_ - 1;
      while (p > 1 && maskAt(p) == FixedPosition) --p;
      if (maskAt(p) != FixedPosition) {
        direction_ = -1;
        position_ = p;
        deleteAt(p);
        redraw();
      }
    }
    placeCursor();
  }

  // The last position of the run of equal mask characters starting at p.
  int runEnd(int p) const {
    int last = p;
    while (last < length_ && maskAt(last + 1) == maskAt(p)) ++last;
    return last;
  }

  void deleteAt(int p) {
    const int last = runEnd(p);
    for (int q = p; q < last; ++q) at(q) = at(q + 1);
    at(last) = ' ';
  }

  void offer(char c) {
    const std::optional<char> stored = accepted(maskAt(position_), c);
    if (stored) {
      if (insert_ && position_ < length_)
        for (int q = runEnd(position_); q > position_; --q) at(q) = at(q - 1);
      at(position_) = *stored;
      if (position_ < length_) ++position_;
      redraw();
    }
    placeCursor();
  }

  // Onto the character after the next separator (or before the previous one).
  void wordJump(int step) {
    if (!(position_ == 1 && step < 0) && !(position_ == length_ && step > 0)) {
      do {
        position_ = std::clamp(position_ + step, 1, length_);
      } while (!isWordSeparator(at(position_)) && position_ != 1 && position_ != length_);
      position_ = std::clamp(position_ + step, 1, length_);
    }
    placeCursor();
  }

  std::optional<Text> leftClick(const platform::MouseState& m) {
    // Where the command addition shows "Alt-F" on its bottom frame.
    if (m.row() == 18 && m.column() >= 27 && m.column() <= 31) {
      tk_.pc().waitTicks(ClickPauseTicks);
      return extended(key::AltF);
    }
    if (m.row() != row_ || m.column() < col_ || m.column() >= col_ + visible_) {
      // The next poll reads the Enter and the edit ends.
      tk_.TypeIntoKeyboard(Text(1, Enter));
      tk_.pc().waitTicks(ClickPauseTicks);
      return std::nullopt;
    }
    position_ = first_ + m.column() - col_;
    placeCursor();
    return std::nullopt;
  }

  // False when a required position is still blank: editing goes on there.
  bool finish() {
    for (int p = 1; p <= length_; ++p) {
      if (isRequired(maskAt(p)) && at(p) == ' ') {
        position_ = p;
        placeCursor();
        return false;
      }
    }
    return true;
  }

  Toolkit& tk_;
  platform::VideoMemory& video_;
  Text& work_;
  const Text& mask_;
  int& position_;
  const int length_, visible_;
  const platform::CursorShape full_, half_;
  const int row_, col_;
  int first_ = 1;  // the position shown in the field's first cell
  bool typingReplaces_;  // until the first key or click
  bool insert_ = false;
  int direction_ = +1;
};

platform::CursorShape shape(int top, int bottom) {
  return {static_cast<uint8_t>(top), static_cast<uint8_t>(bottom)};
}

}  // namespace

void Toolkit::EditField(Text& text, Text& mask, int& position, int fullTop, int fullBottom, int halfTop,
                        int halfBottom, Text& exitKey, std::optional<int> visibleWidth, bool typingReplaces) {
  if (mask.empty()) mask = Text(text.size(), '?');
  if (mask.empty()) {
    exitKey.clear();
    return;
  }
  assert(mask.find_first_not_of(FixedPosition) != Text::npos && "a mask needs an editable position");
  Text work = text;
  if (work.size() < mask.size()) work.resize(mask.size(), ' ');
  else mask.resize(work.size(), '?');
  FieldEditor editor(*this, work, mask, position, visibleWidth.value_or(static_cast<int>(work.size())),
                     shape(fullTop, fullBottom), shape(halfTop, halfBottom), typingReplaces);
  exitKey = editor.edit();
  editor.close();
  text = work;
}

}  // namespace toolkit

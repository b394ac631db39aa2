// The scrolling list picker: short texts laid out in as many columns as fit
// a framed window, a highlight bar moved over them by keys and the mouse.
#include <algorithm>
#include <cassert>
#include <optional>

#include "toolkit/toolkit.h"

namespace toolkit {

namespace {

// Runs a modal pick from a numbered list: PickFromList upper-cases the caller's exit keys, builds
// a ListPicker, draws the window and loops in choose until Enter or an exit key. Mouse clicks are
// turned into the same key texts the keyboard gives, so one loop handles both. Item numbers start
// at 1, and cells_ records where each item of the current page stands on the screen. The result
// comes back through the caller's selection, scanCode and charCode.
constexpr char Enter = '\r', Esc = 27;
constexpr int ClickPauseTicks = 5;
const Text Separator = "-";

namespace key {
constexpr uint8_t Home = 0x47, Up = 0x48, PgUp = 0x49, Left = 0x4B, Right = 0x4D, End = 0x4F,
                  Down = 0x50, PgDn = 0x51;
}

Text extended(uint8_t scanCode) { return Text{'\0', static_cast<char>(scanCode)}; }

// The keys of an exit-key text: single characters, or NUL and a scan code.
std::vector<Text> keysOf(const Text& exitKeys) {
  std::vector<Text> keys;
  for (size_t i = 0; i < exitKeys.size(); ++i) {
    // A NUL joins the byte after it into one key, so Esc, NUL, 0x47 gives two keys, not three. A
    // NUL at the very end has no partner and becomes a key of its own.
    if (exitKeys[i] == '\0' && i + 1 < exitKeys.size()) {
      keys.push_back(exitKeys.substr(i, 2));
      ++i;
    } else {
      keys.push_back(exitKeys.substr(i, 1));
    }
  }
  return keys;
}

char upperCased(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The characters of the exit keys in upper case; the scan codes of
// extended keys are left as they are.
void upperCaseExitKeys(Text& exitKeys) {
  for (size_t i = 0; i < exitKeys.size(); ++i) {
    // Steps over the scan code as well: 0x61 after a NUL has the value of 'a' and would otherwise
    // turn into 0x41, a different key.
    if (exitKeys[i] == '\0') ++i;
    else exitKeys[i] = upperCased(exitKeys[i]);
  }
}

// Where an item stands on the screen. Screen rows start at 1, so row 0 is free to mean that the
// item is not on the current page.
struct Cell {
  int row = 0, col = 0;
  bool shown() const { return row != 0; }
};

class ListPicker {
 public:
  ListPicker(Toolkit& tk, int page, int top, int left, int bottom, int right, uint8_t itemAttr,
             uint8_t highlightAttr, const std::vector<Text>& items, int count,
             const std::vector<std::vector<int>>& flags, int level)
      : tk_(tk), page_(page), top_(top), left_(left), bottom_(bottom), right_(right),
        itemAttr_(itemAttr), highlightAttr_(highlightAttr), items_(items), count_(count),
        flags_(flags), level_(level), cells_(static_cast<size_t>(count) + 1) {
    for (int i = 1; i <= count_; ++i)
      if (!isSeparator(i)) width_ = std::max(width_, static_cast<int>(item(i).size()));
    // An item longer than the window (a long file name) is cut to it.
    width_ = std::min(width_, right_ - left_ - 3);
    rows_ = bottom_ - top_ - 1;
    columns_ = std::max(1, (right_ - left_ - 3) / (width_ + 1));
    pageSize_ = columns_ * rows_;
    assert(count_ >= 1 && "the list picker needs an item");
    assert(anySelectable() && "the list picker needs an item that can be selected");
  }

  void openWindow(int frameStyle, uint8_t frameAttr, const Text& title) {
    if (frameStyle != 0)
      tk_.DrawFrame(itemAttr_, frameStyle, frameAttr, page_, top_, left_, bottom_, right_);
    else
      tk_.DrawFrame(itemAttr_, ' ', frameAttr, page_, top_ + 1, left_ + 1, bottom_ - 1, right_ - 1);
    // Splits the attribute into its two halves, 0x1F into foreground 15 and background 1. PutText
    // writes in the current colours, so this must come before the title and arrows; the colours
    // stay set after the picker ends.
    tk_.SetColours(frameAttr % 16, frameAttr / 16);
    tk_.PutText("( " + title + " )", top_, left_ + 2);
    tk_.PutText("\x18", top_ + 1, right_);
    tk_.PutText("\x19", bottom_ - 1, right_);
    // The blanks around the arrow put it at left_ + 2, and the one below at right_ - 2, the cells
    // that mouseKey tests for.
    tk_.PutText(" \x1b ", bottom_, left_ + 1);
    tk_.PutText(" \x1a ", bottom_, right_ - 3);
    tk_.DrawShadow(top_ + 1, bottom_ + 1, left_ + 2, right_ + 1);
  }

  // Until an exit key or Enter: the key that ended it, its codes and the selection.
  void choose(int& selection, const std::vector<Text>& exitKeys, int& scanCode, int& charCode) {
    showPage(selection);
    for (;;) {
      const Cell& at = cell(selection);
      tk_.SetCellAttrs(page_, at.row, at.col, highlightAttr_, width_);
      tk_.PutCursor(at.row, at.col);  // where screen readers follow the highlight
      scanCode = charCode = 0;
      Text k = nextKey(selection);
      if (k.size() == 1) {
        k[0] = upperCased(k[0]);
        charCode = static_cast<uint8_t>(k[0]);
      } else {
        scanCode = static_cast<uint8_t>(k[1]);
      }
      const auto exit = std::find(exitKeys.begin(), exitKeys.end(), k);
      if (exit != exitKeys.end()) {
        selection = static_cast<int>(exit - exitKeys.begin()) + 1;
        return;
      }
      if (k == Text(1, Enter)) return;
      tk_.SetCellAttrs(page_, at.row, at.col, itemAttr_, width_);
      while (count_ > 1 && (isSeparator(count_) || isDisabled(count_))) --count_;
      if (k.size() == 2) selection = moved(selection, static_cast<uint8_t>(k[1]));
      selection = std::clamp(selection, 1, count_);
      if (!cell(selection).shown()) showPage(selection);
    }
  }

 private:
  const Text& item(int i) const { return items_[static_cast<size_t>(i)]; }
  bool isSeparator(int i) const { return item(i) == Separator; }
  bool isDisabled(int i) const {
    // An item without a row of flags, or without an entry for this level, counts as enabled.
    if (i < 1 || static_cast<size_t>(i) >= flags_.size()) return false;
    const std::vector<int>& levels = flags_[static_cast<size_t>(i)];
    return static_cast<size_t>(level_) < levels.size() && levels[static_cast<size_t>(level_)] == 1;
  }
  bool isSelectable(int i) const { return !isSeparator(i) && !isDisabled(i); }
  bool anySelectable() const {
    for (int i = 1; i <= count_; ++i)
      if (isSelectable(i)) return true;
    return false;
  }
  Cell& cell(int i) { return cells_[static_cast<size_t>(i)]; }

  // The page that holds the selection; the list moves by whole columns.
  void showPage(int& selection) {
    // first_ then moves in steps of rows_, so items keep their row while the columns shift. With
    // 10 rows and 3 columns, selection 35 moves first_ from 1 to 11, and the page shows items 11
    // to 40.
    selection = std::clamp(selection, 1, count_);
    while (first_ + pageSize_ - 1 < selection) first_ += rows_;
    while (selection < first_) first_ -= rows_;
    std::fill(cells_.begin(), cells_.end(), Cell{});
    for (int k = 0; k < pageSize_; ++k) {
      const int i = first_ + k;
      const int row = top_ + 1 + k % rows_, col = left_ + 2 + (k / rows_) * (width_ + 1);
      // Places past the last item are written as blanks, which wipes what the previous page left
      // there.
      Text shown(static_cast<size_t>(width_), ' ');
      if (i <= count_) {
        shown = item(i).substr(0, static_cast<size_t>(width_));
        shown.resize(static_cast<size_t>(width_), ' ');
        cell(i) = {row, col};
      }
      tk_.PutTextOnPage(shown, page_, row, col, itemAttr_);
    }
  }

  // Forwards from `from` past the items `skip` names, back to 1 after `wrapAfter`.
  template <class Skip>
  int forwardPast(int from, int wrapAfter, Skip skip) const {
    int i = from;
    for (int steps = 0; steps <= count_ && i <= count_ && skip(i); ++steps)
      if (++i > wrapAfter || i > count_) i = 1;
    return i;
  }
  // Backwards from `from` past disabled items, to `wrapTo` below 1.
  int backwardPastDisabled(int from, int wrapTo) const {
    int i = from;
    for (int steps = 0; steps <= count_ && isDisabled(i); ++steps)
      if (--i < 1) i = wrapTo;
    return i;
  }
  // One item at a time with wrapping at both ends, onto a selectable item.
  int stepOnto(int from, int step) const {
    int i = from;
    // After count_ steps the walk is back where it began, so a lone selectable item keeps the
    // selection.
    for (int steps = 0; steps < count_; ++steps) {
      i += step;
      if (i < 1) i = count_;
      if (i > count_) i = 1;
      if (isSelectable(i)) break;
    }
    return i;
  }

  int moved(int selection, uint8_t scanCode) const {
    auto disabled = [this](int i) { return isDisabled(i); };
    auto unselectable = [this](int i) { return !isSelectable(i); };
    switch (scanCode) {
      case key::Home: return forwardPast(1, pageSize_, unselectable);
      case key::End: return count_;
      case key::PgUp:
        if (selection == 1) return backwardPastDisabled(count_, count_);
        // A page move covers one item less than a page: with 30 to a page, PgUp from 35 starts at
        // 6.
        return forwardPast(std::clamp(selection - pageSize_ + 1, 1, count_), pageSize_, disabled);
      case key::PgDn:
        if (selection == count_) return forwardPast(1, pageSize_, disabled);
        return backwardPastDisabled(std::min(selection + pageSize_ - 1, count_), pageSize_);
      case key::Right: return selection == count_ ? 1 : selection + rows_;
      case key::Left: return selection == 1 ? count_ : selection - rows_;
      case key::Up: return stepOnto(selection, -1);
      case key::Down: return stepOnto(selection, +1);
      default: return selection;
    }
  }

  // Polls until a key arrives; a button held down is turned into a key
  // by the mouse rules, paced by their pause.
  Text nextKey(int& selection) {
    for (;;) {
      Text k = wheel_.next();
      if (k.empty()) k = tk_.pc().readKeyText();
      if (!k.empty()) return k;
      const platform::MouseState m = tk_.ReadPointer();
      wheel_.add(m.wheel);  // a notch moves one item, as Up and Down do
      if (m.buttons == 0) continue;
      tk_.pc().waitTicks(ClickPauseTicks);
      if (std::optional<Text> clicked = mouseKey(m, selection)) return *clicked;
    }
  }

  // A click on a name selects it; any click on a character in the window's
  // rows ends the picker with Enter.
  std::optional<Text> mouseKey(const platform::MouseState& m, int& selection) {
    if (m.buttons & (platform::button::Right | platform::button::Middle)) return Text(1, Esc);
    const int row = m.row(), col = m.column();
    if (row < top_ || row > bottom_) return std::nullopt;
    if (row == bottom_ && col == left_ + 2) return extended(key::Left);
    if (row == bottom_ && col == right_ - 2) return extended(key::Right);
    if (row == top_ + 1 && col == right_) return extended(key::PgUp);
    if (row == bottom_ - 1 && col == right_) return extended(key::PgDn);
    if (tk_.ReadCharacter(row, col) == ' ') return std::nullopt;
    // The bands of the file picker's three 12-character columns.
    const int band = col >= 21 && col <= 32 ? 21 : col >= 34 && col <= 45 ? 34 : 47;
    Text clicked;
    for (int c = band; c < band + 12; ++c) clicked += static_cast<char>(tk_.ReadCharacter(row, c));
    clicked = TrimRight(clicked);
    // The first item with the same text wins among duplicates. If none matches, the selection
    // stays as it was and Enter is still returned.
    for (int i = 1; i <= count_; ++i) {
      if (TrimRight(item(i)) == clicked) {
        selection = i;
        break;
      }
    }
    return Text(1, Enter);
  }

  Toolkit& tk_;
  const int page_, top_, left_, bottom_, right_;
  const uint8_t itemAttr_, highlightAttr_;
  const std::vector<Text>& items_;
  int count_;
  const std::vector<std::vector<int>>& flags_;
  const int level_;
  int width_ = 0, rows_ = 0, columns_ = 0, pageSize_ = 0;
  int first_ = 1;
  std::vector<Cell> cells_;
  WheelKeys wheel_{1};
};

}  // namespace

void Toolkit::PickFromList(int page, int top, int left, int bottom, int right, int& selection,
                           uint8_t itemAttr, int frameStyle, uint8_t frameAttr, uint8_t highlightAttr,
                           int& scanCode, int& charCode, Text& exitKeys, const std::vector<int>& counts,
                           const std::vector<Text>& items, const std::vector<std::vector<int>>& flags,
                           const std::vector<int>& levels, const Text& title) {
  const int count = counts.at(0);
  assert(items.size() > static_cast<size_t>(count) && "items are numbered from 1");
  ListPicker picker(*this, page, top, left, bottom, right, itemAttr, highlightAttr, items, count, flags,
                    levels.at(0));
  // Must run before keysOf, since choose compares upper-cased keys with this list. The caller's
  // text is changed for good.
  upperCaseExitKeys(exitKeys);
  if (selection < 1) selection = 1;
  picker.openWindow(frameStyle, frameAttr, title);
  picker.choose(selection, keysOf(exitKeys), scanCode, charCode);
}

}  // namespace toolkit

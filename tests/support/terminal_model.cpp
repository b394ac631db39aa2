/*
 * Turns a byte stream into a grid of coloured cells. feed() cuts the stream into escape sequences,
 * control bytes and characters; csi() carries out the sequences and put() draws the characters
 * with the current pen. Cursor, pen, pending wrap and character sets last from one feed() to the
 * next. Whatever is not understood is gathered in unknown_ instead of being dropped, so that a
 * test can fail on it.
 */
#include "terminal_model.h"

#include <algorithm>

#include "codec/cp437.h"

namespace testkit {

// A byte without an entry stands for itself, so ordinary letters and digits still come out while
// the graphics set is on.
char32_t decGraphic(char byte) {
  switch (byte) {
    case '`': return U'◆';
    case 'a': return U'▒';
    case 'f': return U'°';
    case 'g': return U'±';
    case 'j': return U'┘';
    case 'k': return U'┐';
    case 'l': return U'┌';
    case 'm': return U'└';
    case 'n': return U'┼';
    case 'q': return U'─';
    case 't': return U'├';
    case 'u': return U'┤';
    case 'v': return U'┴';
    case 'w': return U'┬';
    case 'x': return U'│';
    case 'y': return U'≤';
    case 'z': return U'≥';
    case '{': return U'π';
    case '|': return U'≠';
    case '}': return U'£';
    case '~': return U'·';
    case '0': return U'█';
    case ',': return U'←';
    case '+': return U'→';
    case '.': return U'↓';
    case '-': return U'↑';
    case 'h': return U'▒';
    default: return static_cast<unsigned char>(byte);
  }
}

// Rows and columns count from 1, hence the -1 in each index into cells_, which holds the rows one
// after another.
TerminalModel::TerminalModel(int rows, int cols, bool backColourErase)
    : rows_(rows), cols_(cols), bce_(backColourErase), cells_(static_cast<size_t>(rows * cols)) {}

void TerminalModel::put(char32_t c) {
  // The wrap is put off: with 80 columns the 80th character leaves the cursor at column 80, and
  // only the 81st moves it to column 1 of the next row. A cursor move in between cancels the wrap.
  // On the bottom row nothing scrolls and the row is written over.
  if (wrapPending_) {
    col_ = 1;
    if (row_ < rows_) ++row_;
    wrapPending_ = false;
  }
  Cell cell = pen_;
  cell.character = c;
  cells_[(row_ - 1) * cols_ + (col_ - 1)] = cell;
  last_ = c;
  if (col_ == cols_) wrapPending_ = true;
  else ++col_;
}

// Clears from the first cell to the last in reading order, both included: rows in between go
// whole, the first starts at fromCol and the last stops at toCol. Cursor and pending wrap stay as
// they are.
void TerminalModel::erase(int fromRow, int fromCol, int toRow, int toCol) {
  Cell blank;
  // The blank has default colours; with back colour erase it takes the pen's background but never
  // its foreground.
  if (bce_) blank.background = pen_.background;
  for (int r = fromRow; r <= toRow; ++r)
    for (int c = (r == fromRow ? fromCol : 1); c <= (r == toRow ? toCol : cols_); ++c)
      cells_[(r - 1) * cols_ + (c - 1)] = blank;
}

void TerminalModel::sgr(const std::vector<int>& p) {
  // No parameters means a reset, like a single 0. Otherwise they take effect from left to right,
  // so "0;41" first resets the pen and then sets background 1.
  if (p.empty()) pen_ = {};
  for (int v : p) {
    if (v == 0) pen_ = {};
    else if (v >= 30 && v <= 37) pen_.foreground = (pen_.foreground >= 8 ? 8 : 0) + v - 30;
    else if (v >= 90 && v <= 97) pen_.foreground = 8 + v - 90;
    else if (v >= 40 && v <= 47) pen_.background = v - 40;
    else if (v == 39) pen_.foreground = -1;
    else if (v == 49) pen_.background = -1;
    else if (v == 1 || v == 22 || v == 5 || v == 25 || v == 4 || v == 7) continue;  // not kept
    else unknown_.push_back("SGR " + std::to_string(v));
  }
}

void TerminalModel::csi(char prefix, const std::vector<int>& p, char final, std::string_view whole) {
  // A missing or zero parameter takes the default, so a bare H goes to row 1, column 1.
  auto n = [&p](size_t i, int dflt) { return i < p.size() && p[i] > 0 ? p[i] : dflt; };
  // Private modes are accepted without effect, since the model keeps no state for them.
  if (prefix == '?' && (final == 'h' || final == 'l')) return;  // modes
  if (prefix != 0) {
    unknown_.emplace_back(whole);
    return;
  }
  switch (final) {
    case 'H':
      row_ = std::clamp(n(0, 1), 1, rows_);
      col_ = std::clamp(n(1, 1), 1, cols_);
      wrapPending_ = false;
      return;
    case 'C':
      col_ = std::min(cols_, col_ + n(0, 1));
      wrapPending_ = false;
      return;
    case 'J':
      // Only the whole-screen form is known; it leaves the cursor where it was.
      if (n(0, 0) == 2) erase(1, 1, rows_, cols_);
      else unknown_.emplace_back(whole);
      return;
    case 'K':
      if (p.empty() || p[0] == 0) erase(row_, col_, row_, cols_);
      else unknown_.emplace_back(whole);
      return;
    case 'b':
      // Terminals agree on repeating printable ASCII only (tmux 3.3a breaks
      // a repeated box line): anything else is a fault of the writer.
      if (last_ < 0x20 || last_ >= 0x7F) {
        unknown_.emplace_back(std::string(whole) + " after a character that is not printable ASCII");
        return;
      }
      // put() draws with the present pen and wraps as usual: "x" followed by a repeat of 3 leaves
      // four x in all.
      for (int i = 0; i < n(0, 1); ++i) put(last_);
      return;
    case 'm': sgr(p); return;
    case 'q': return;  // cursor shape
    default: unknown_.emplace_back(whole);
  }
}

// Each call must hold whole sequences and whole UTF-8 characters, because an unfinished piece is
// not carried over to the next call.
void TerminalModel::feed(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b == 0x1B && i + 1 < s.size() && s[i + 1] == '[') {
      size_t j = i + 2;
      char prefix = 0;
      if (j < s.size() && (s[j] == '?' || s[j] == '>' || s[j] == '<')) prefix = s[j++];
      std::vector<int> p;
      std::string number;
      while (j < s.size() && ((s[j] >= '0' && s[j] <= '9') || s[j] == ';')) {
        if (s[j] == ';') {
          // An empty place counts as 0, so ";5" gives 0 and 5.
          p.push_back(number.empty() ? 0 : std::stoi(number));
          number.clear();
        } else {
          number += s[j];
        }
        ++j;
      }
      // The last number has no semicolon after it and is added here: "5;" gives 5 and 0, while no
      // digits and no semicolon leave the list empty, which sgr() takes as a reset.
      if (!number.empty() || (!p.empty())) p.push_back(number.empty() ? 0 : std::stoi(number));
      while (j < s.size() && s[j] == ' ') ++j;  // DECSCUSR's intermediate
      // The text ended before the final byte, so the rest is reported and nothing is carried out.
      if (j >= s.size()) {
        unknown_.emplace_back(s.substr(i));
        return;
      }
      csi(prefix, p, s[j], s.substr(i, j + 1 - i));
      i = j + 1;
    } else if (b == 0x1B && i + 2 < s.size() && (s[i + 1] == '(' || s[i + 1] == ')')) {
      // "0" selects the line-drawing set and another letter the plain one; this only fills G0 or
      // G1, and shifted_ decides which of them is in use.
      bool graphics = s[i + 2] == '0';
      (s[i + 1] == '(' ? g0Graphics_ : g1Graphics_) = graphics;
      i += 3;
    } else if (b == 0x0E || b == 0x0F) {
      // 0Eh switches to G1 and 0Fh back to G0.
      shifted_ = b == 0x0E;
      ++i;
    } else if (b == '\r') {
      col_ = 1;
      wrapPending_ = false;
      ++i;
    } else if (b == '\n') {
      // A line feed keeps the column; it does not imply a carriage return.
      if (row_ < rows_) ++row_;
      wrapPending_ = false;
      ++i;
    } else if (b < 0x20 || b == 0x7F) {
      // An ESC that starts neither known form lands here as control 27, and the bytes after it are
      // read as text.
      unknown_.push_back("control " + std::to_string(b));
      ++i;
    } else if (b < 0x80) {
      bool graphics = shifted_ ? g1Graphics_ : g0Graphics_;
      put(graphics ? decGraphic(static_cast<char>(b)) : b);
      ++i;
    } else {
      // The lead byte gives the length, and the mask strips its length bits: E2 95 90 has length
      // 3, keeps 2 from E2, then adds six bits from each following byte to reach U+2550.
      size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
      char32_t c = b & (0x7F >> len);
      for (size_t k = 1; k < len && i + k < s.size(); ++k) c = c << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      put(c);
      i += len;
    }
  }
}

// Trailing blanks are kept, so the text has one character for each column.
std::string TerminalModel::rowText(int row) const {
  std::string out;
  for (int c = 1; c <= cols_; ++c) codec::appendUtf8(out, at(row, c).character);
  return out;
}

}  // namespace testkit

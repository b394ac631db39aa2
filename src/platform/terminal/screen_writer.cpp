#include "platform/terminal/screen_writer.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "codec/best_fit.h"
#include "codec/cp437.h"
#include "terminal/glyph_lookalikes.h"

namespace platform {

GlyphForm GlyphForm::fallback(const std::string& acsPairs, std::string enterAcs, std::string leaveAcs,
                              std::string enableAcs) {
  GlyphForm form;
  form.utf8 = false;
  if (enterAcs.empty() || leaveAcs.empty()) return form;
  form.enterAcs = std::move(enterAcs);
  form.leaveAcs = std::move(leaveAcs);
  form.enableAcs = std::move(enableAcs);
  for (size_t i = 0; i + 1 < acsPairs.size(); i += 2) {
    const auto key = static_cast<unsigned char>(acsPairs[i]);
    if (key < form.acs.size()) form.acs[key] = acsPairs[i + 1];
  }
  return form;
}

Frame composeFrame(const VideoMemory& video, const MouseDriver& mouse) {
  Frame frame;
  for (int row = 1; row <= ScreenRows; ++row)
    for (int col = 1; col <= ScreenCols; ++col)
      frame.at(row, col) = {video.character(row, col), video.attribute(row, col)};
  if (mouse.pointerShown() && mouse.reported()) {
    Cell& cell = frame.at(mouse.row(), mouse.column());
    uint16_t shown = mouse.pointerCell(static_cast<uint16_t>(cell.attribute << 8 | cell.character));
    cell = {static_cast<uint8_t>(shown & 0xFF), static_cast<uint8_t>(shown >> 8)};
  }
  CursorShape shape = video.cursorShape();
  frame.cursorRow = video.cursorRow();
  frame.cursorCol = video.cursorCol();
  frame.cursorVisible = !shape.hidden() && frame.cursorRow >= 0 && frame.cursorRow < ScreenRows &&
                        frame.cursorCol >= 0 && frame.cursorCol < ScreenCols;
  frame.blockCursor = (shape.start & 0x1F) <= 1;
  return frame;
}

void ScreenWriter::place(int terminalRows, int terminalCols) {
  rows_ = terminalRows;
  cols_ = terminalCols;
  top_ = std::max(0, (rows_ - ScreenRows) / 2);  // a 24-row terminal's view is the frame's (update)
  left_ = std::max(0, (cols_ - ScreenCols) / 2);
  invalidate();
}

void ScreenWriter::invalidate() {
  shown_.reset();
  penAttribute_ = -1;
  penRow_ = penCol_ = -1;
  cursorVisible_ = -1;
  cursorShape_ = -1;
}

namespace {

int background(uint8_t attribute) { return attribute >> 4 & 7; }

void appendNumber(std::string& out, int n) {
  char digits[12];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

std::string cursorForward(int n) {
  if (n == 1) return "\x1B[C";
  std::string way = "\x1B[";
  appendNumber(way, n);
  way += 'C';
  return way;
}

std::string cursorTo(int row, int col) {
  std::string way = "\x1B[";
  appendNumber(way, row);
  way += ';';
  appendNumber(way, col);
  way += 'H';
  return way;
}

}  // namespace

// Printable ASCII is itself; without UTF-8 every other glyph is the
// locale's own character where its character set has it in one byte (é, Ä
// in Latin-1), else the alternate set's look-alike where the terminal has
// one, else ASCII's.
std::array<ScreenWriter::Glyph, 256> ScreenWriter::glyphTable(const GlyphForm& form) {
  std::array<Glyph, 256> table;
  for (int n = 0; n < 256; ++n) {
    const auto c = static_cast<uint8_t>(n);
    std::string bytes;
    bool acs = false;
    if (c >= 0x20 && c < 0x7F) {
      bytes = std::string(1, static_cast<char>(c));
    } else if (form.utf8) {
      codec::appendUtf8(bytes, codec::cp437ToUnicode(c));
    } else if (const std::optional<std::string> own =
                   form.codeset.empty() ? std::nullopt : codec::inCodeset(codec::cp437ToUnicode(c), form.codeset);
               own && own->size() == 1) {
      bytes = *own;
    } else {
      const terminal::Lookalike look = terminal::lookalikeOf(c);
      acs = look.acs != 0 && form.acs[static_cast<unsigned char>(look.acs)] != 0;
      bytes = std::string(1, acs ? form.acs[static_cast<unsigned char>(look.acs)] : look.ascii);
    }
    Glyph& g = table[c];
    g.size = static_cast<uint8_t>(bytes.copy(g.text.data(), g.text.size()));
    g.acs = acs;
  }
  return table;
}

// The helpers below that each cell of a frame asks are inline: a first
// frame asks them some two thousand times.

// A blank on monochrome where the attribute shows nothing.
inline const ScreenWriter::Glyph& ScreenWriter::glyphOf(const Cell& cell) const {
  const bool blank = depth_ == ColourDepth::Monochrome && invisibleOnMonochrome(cell.attribute);
  return glyphTable_[blank ? ' ' : cell.character];
}

// A blank is a blank in either character set.
inline bool ScreenWriter::fitsCharacterSet(const Glyph& glyph) const {
  return glyph.acs == inAcs_ || glyph.bytes() == " ";
}

inline void ScreenWriter::put(std::string& out, const Glyph& glyph) {
  if (!fitsCharacterSet(glyph)) {
    out += glyph.acs ? glyphs_.enterAcs : glyphs_.leaveAcs;
    inAcs_ = glyph.acs;
  }
  // Most glyphs are one byte: a frame puts some two thousand of them.
  if (glyph.size == 1) out.push_back(glyph.text[0]);
  else out.append(glyph.text.data(), glyph.size);
}

void ScreenWriter::leaveAcs(std::string& out) {
  if (!inAcs_) return;
  out += glyphs_.leaveAcs;
  inAcs_ = false;
}

// In colour a blank shows only its background: blanks that differ in the
// foreground or the blink bit look alike. Monochrome underlines blanks.
inline bool ScreenWriter::looksAlike(const Cell& a, const Cell& b) const {
  if (a == b) return true;
  return depth_ != ColourDepth::Monochrome && a.character == ' ' && b.character == ' ' &&
         background(a.attribute) == background(b.attribute);
}

// Whether the cell, written with the terminal's present attribute, shows
// as it should.
inline bool ScreenWriter::penShows(const Cell& cell) const {
  return penAttribute_ >= 0 && looksAlike(cell, {cell.character, static_cast<uint8_t>(penAttribute_)});
}

// The terminal is cleared, with the background most blanks of the frame
// have when clearing paints the current background: those blanks are then
// drawn already (with a margin, in its black). Otherwise the clearing's
// default colours match none of ours (except monochrome's light grey on
// black), and every cell is drawn, and the margin too.
void ScreenWriter::clear(std::string& out, const Frame& frame) {
  invalidate();
  uint8_t fill = 0x07;
  const bool colour = depth_ != ColourDepth::Monochrome;
  if (colour && backColourErase_ && margin()) {
    fill = 0x00;
    out += attributeSgr(fill, depth_);
    penAttribute_ = fill;
  } else if (colour && backColourErase_) {
    std::array<int, 8> blanks{};
    for (const Cell& c : frame.cells)
      if (c.character == ' ') ++blanks[background(c.attribute)];
    const int most = static_cast<int>(std::max_element(blanks.begin(), blanks.end()) - blanks.begin());
    for (const Cell& c : frame.cells)
      if (c.character == ' ' && background(c.attribute) == most) {
        fill = c.attribute;
        break;
      }
    out += attributeSgr(fill, depth_);
    penAttribute_ = fill;
  } else {
    out += "\x1B[0m";
    if (!colour) penAttribute_ = fill;  // the default rendition is monochrome's 07h
  }
  // The alternate set is made ready, and off, whatever another program left.
  if (!glyphs_.enterAcs.empty()) out += glyphs_.enableAcs + glyphs_.leaveAcs;
  inAcs_ = false;
  out += "\x1B[H\x1B[2J";
  penRow_ = 1 - top_;  // in the screen's rows and columns
  penCol_ = 1 - left_;
  everything_ = colour && !backColourErase_;
  if (everything_ && margin()) paintMargin(out);
  shown_.emplace();
  for (Cell& c : shown_->cells) c = {' ', fill};
}

// Black blanks around the screen, where clearing left the default colours.
void ScreenWriter::paintMargin(std::string& out) {
  setPen(out, 0x00);
  auto blanks = [&out](int row, int col, int count) {
    if (count > 0) out += cursorTo(row, col) + std::string(static_cast<size_t>(count), ' ');
  };
  for (int row = 1; row <= rows_; ++row) {
    if (row <= top_ || row > top_ + ScreenRows) {
      blanks(row, 1, cols_);
    } else {
      blanks(row, 1, left_);
      blanks(row, left_ + ScreenCols + 1, cols_ - left_ - ScreenCols);
    }
  }
  penRow_ = penCol_ = -1;
}

// The cheapest way from where the terminal's cursor is: the cells between
// written again when the present attribute shows them as they are, a move
// forward, a carriage return and line feed to the next row, or an absolute
// position. Rows and columns are the screen's; the margin is added here.
void ScreenWriter::moveTo(std::string& out, const Frame& frame, int row, int col) {
  if (row == penRow_ && col == penCol_) return;
  std::string best = cursorTo(row + top_, col + left_);
  auto consider = [&best](std::string way) {
    if (way.size() < best.size()) best = std::move(way);
  };
  if (row == penRow_ && penCol_ >= 1 && penCol_ < col) {
    consider(cursorForward(col - penCol_));
    std::string cells;
    bool shows = true;
    for (int c = penCol_; c < col && shows && cells.size() < best.size(); ++c) {
      const Glyph& glyph = glyphOf(frame.at(row, c));
      shows = penShows(frame.at(row, c)) && fitsCharacterSet(glyph);
      cells += glyph.bytes();
    }
    if (shows) consider(cells);
  }
  // The next row: a line feed there never scrolls, the screen has 25 rows.
  if (row == penRow_ + 1 && penRow_ >= 1)
    consider(col + left_ == 1 ? "\r\n" : "\r\n" + cursorForward(col + left_ - 1));
  out += best;
  penRow_ = row;
  penCol_ = col;
}

inline void ScreenWriter::setPen(std::string& out, uint8_t attribute) {
  if (penAttribute_ == attribute) return;
  out += penAttribute_ < 0 ? attributeSgr(attribute, depth_)
                           : attributeChangeSgr(static_cast<uint8_t>(penAttribute_), attribute, depth_);
  penAttribute_ = attribute;
}

inline void ScreenWriter::setCursorVisible(std::string& out, bool visible) {
  if (cursorVisible_ == static_cast<int>(visible)) return;
  out += visible ? "\x1B[?25h" : "\x1B[?25l";
  cursorVisible_ = visible;
}

// Row 25 holds something when its cells do not all look alike or the
// cursor is there: a 24-row terminal then shows rows 2-25.
bool ScreenWriter::lastRowInUse(const Frame& frame) const {
  if (frame.cursorVisible && frame.cursorRow == ScreenRows - 1) return true;
  const Cell& first = frame.at(ScreenRows, 1);
  for (int col = 2; col <= ScreenCols; ++col)
    if (!looksAlike(frame.at(ScreenRows, col), first)) return true;
  return false;
}

inline bool ScreenWriter::needsWriting(const Frame& frame, int row, int col) const {
  return everything_ || !looksAlike(frame.at(row, col), shown_->at(row, col));
}

// How many of the cells after this one need writing with the same glyph,
// which the pen shows as they are: a repeat of the glyph draws them.
int ScreenWriter::repeatable(const Frame& frame, int row, int col, const Glyph& glyph) const {
  int n = 0;
  for (int c = col + 1; c <= ScreenCols && needsWriting(frame, row, c) && penShows(frame.at(row, c)); ++c) {
    const Glyph& next = glyphOf(frame.at(row, c));
    if (next.bytes() != glyph.bytes() || next.acs != glyph.acs) break;
    ++n;
  }
  return n;
}

// From this blank to the row's end every cell is a blank of its background,
// and enough of them need writing for an erase to be shorter. Erasing fills
// with the pen's background only where the terminal has bce, and it clears
// the margin on the right too, which must stay black.
bool ScreenWriter::erasableToTheEnd(const Frame& frame, int row, int col) const {
  if (!shortcuts_.eraseLine || !backColourErase_ || depth_ == ColourDepth::Monochrome) return false;
  const int back = background(frame.at(row, col).attribute);
  if (left_ + ScreenCols < cols_ && back != 0) return false;
  int writes = 0;
  for (int c = col; c <= ScreenCols; ++c) {
    const Cell& cell = frame.at(row, c);
    if (cell.character != ' ' || background(cell.attribute) != back) return false;
    if (needsWriting(frame, row, c)) ++writes;
  }
  return writes > 3;  // CSI K
}

std::string ScreenWriter::update(const Frame& frame) {
  std::string out;
  if (rows_ < ScreenRows) {
    // The view of a 24-row terminal moves with row 25: drawn anew.
    const int top = lastRowInUse(frame) ? rows_ - ScreenRows : 0;
    if (top != top_) {
      top_ = top;
      invalidate();
    }
  }
  out.reserve(shown_ ? 256 : 8192);  // a whole frame takes a few kilobytes
  if (!shown_) clear(out, frame);
  for (int row = 1; row <= ScreenRows; ++row) {
    if (!rowShown(row)) continue;
    // Most rows of most frames are as shown (the clock's second changed).
    if (!everything_ && std::equal(&frame.at(row, 1), &frame.at(row, 1) + ScreenCols, &shown_->at(row, 1))) continue;
    for (int col = 1; col <= ScreenCols; ++col) {
      const Cell& cell = frame.at(row, col);
      if (!needsWriting(frame, row, col)) continue;
      setCursorVisible(out, false);  // no cursor flitting over the picture while it is drawn
      if (row != penRow_ || col != penCol_) moveTo(out, frame, row, col);  // mostly the pen is there
      // A blank takes the background alone, so that the pen's foreground
      // stays for what follows.
      if (!penShows(cell))
        setPen(out, cell.character == ' ' && depth_ != ColourDepth::Monochrome && penAttribute_ >= 0
                        ? static_cast<uint8_t>((penAttribute_ & 0x8F) | (cell.attribute & 0x70))
                        : cell.attribute);
      if (cell.character == ' ' && erasableToTheEnd(frame, row, col)) {
        out += "\x1B[K";  // the cursor stays
        break;
      }
      const Glyph& glyph = glyphOf(cell);
      put(out, glyph);
      int written = 1;
      // Only printable ASCII is repeated: terminals disagree on repeating
      // a character of several bytes (a box line) or of the alternate set.
      if (shortcuts_.repeat && !glyph.acs && glyph.size == 1 && glyph.text[0] >= ' ' && glyph.text[0] < 0x7F) {
        const int more = repeatable(frame, row, col, glyph);
        if (more > 0) {
          const std::string repeat = "\x1B[" + std::to_string(more) + "b";
          if (repeat.size() < more * glyph.bytes().size()) {
            out += repeat;
            written += more;
          }
        }
      }
      col += written - 1;
      // After the last column the terminal waits to wrap, or has wrapped:
      // its position is unknown.
      penCol_ += written;
      if (penCol_ > ScreenCols) penRow_ = penCol_ = -1;
    }
  }
  shown_ = frame;
  everything_ = false;
  leaveAcs(out);  // so that nothing written after the frame shows in it

  const bool cursorVisible = frame.cursorVisible && rowShown(frame.cursorRow + 1);
  if (cursorVisible) {
    int shape = frame.blockCursor ? 2 : 4;
    if (cursorShapes_ && cursorShape_ != shape) {
      out += "\x1B[" + std::to_string(shape) + " q";
      cursorShape_ = shape;
    }
  }
  // The terminal's cursor goes where the BIOS has it, hidden or not:
  // screen readers and braille displays follow it to the highlighted item.
  // A cell outside the rows a 24-row terminal shows is not gone to.
  if (frame.cursorRow >= 0 && frame.cursorRow < ScreenRows && frame.cursorCol >= 0 && frame.cursorCol < ScreenCols &&
      rowShown(frame.cursorRow + 1))
    moveTo(out, frame, frame.cursorRow + 1, frame.cursorCol + 1);
  setCursorVisible(out, cursorVisible);
  return out;
}

std::string ScreenWriter::smallTerminalNotice(int rows, int cols) {
  invalidate();
  std::string out = "\x1B[0m\x1B[H\x1B[2J\x1B[?25l";
  // The words of the notice, wrapped to the width there is.
  std::string_view words = "porticor needs a terminal of at least 80 x 24 characters";
  std::vector<std::string> lines(1);
  for (size_t start = 0; start < words.size();) {
    const size_t end = std::min(words.find(' ', start), words.size());
    const std::string_view word = words.substr(start, end - start);
    start = end + 1;
    if (!lines.back().empty() && static_cast<int>(lines.back().size() + 1 + word.size()) > cols) lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += word;
  }
  for (int i = 0; i < static_cast<int>(lines.size()) && i < rows; ++i)
    out += "\x1B[" + std::to_string(i + 1) + ";1H" + lines[i].substr(0, cols > 0 ? cols : 0);
  return out;
}

}  // namespace platform

#pragma once
// What the terminal shows: the frame composed from video memory (with the
// mouse driver's software pointer and the BIOS cursor), and the writer that
// turns a frame into the few bytes that change the terminal's picture into it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/mouse_driver.h"
#include "platform/terminal/attributes.h"
#include "platform/video_memory.h"

namespace platform {

struct Cell {
  uint8_t character = ' ';
  uint8_t attribute = 0x07;
  bool operator==(const Cell&) const = default;
};

struct Frame {
  std::array<Cell, ScreenRows * ScreenCols> cells{};
  bool cursorVisible = false;
  int cursorRow = 0, cursorCol = 0;  // 0-based, as the BIOS keeps them
  bool blockCursor = false;
  bool operator==(const Frame&) const = default;

  Cell& at(int row, int col) { return cells[(row - 1) * ScreenCols + (col - 1)]; }
  const Cell& at(int row, int col) const { return cells[(row - 1) * ScreenCols + (col - 1)]; }
};

// How the terminal is written to where it cannot take UTF-8: the alternate
// character set's lines and corners, the rest as ASCII look-alikes.
struct GlyphForm {
  bool utf8 = true;
  // smacs, rmacs and enacs; by VT100 graphics key, the terminal's character
  // (terminfo's acsc), 0 for none.
  std::string enterAcs, leaveAcs, enableAcs;
  std::array<char, 128> acs{};
  // The locale's own character set where it is not UTF-8 (ISO-8859-1, say):
  // a glyph it has as one byte is written as that byte.
  std::string codeset;
  // From terminfo's pairs; a terminal without smacs has no alternate set.
  static GlyphForm fallback(const std::string& acsPairs, std::string enterAcs, std::string leaveAcs,
                            std::string enableAcs);
};

// Shorter forms the terminal has (terminfo's rep and el).
struct Shortcuts {
  bool repeat = false;     // CSI n b: the last character n times more
  bool eraseLine = false;  // CSI K: to the end of the line
};

// Page 0 as the adapter shows it: the pointer, once a mouse has reported,
// is drawn over the cell under it (never written into video memory).
Frame composeFrame(const VideoMemory& video, const MouseDriver& mouse);

// The least terminal that shows the whole screen: 80 x 24, the size most
// terminal emulators and logins start with, shows 24 of its 25 rows (see
// ScreenWriter::place).
constexpr int LeastTerminalRows = ScreenRows - 1;
inline bool showsScreen(int terminalRows, int terminalCols) {
  return terminalRows >= LeastTerminalRows && terminalCols >= ScreenCols;
}

class ScreenWriter {
 public:
  // `cursorShapes`: the terminal understands DECSCUSR (the Linux console
  // prints it). `backColourErase`: clearing the screen fills it with the
  // current background colour (terminfo's bce).
  ScreenWriter(ColourDepth depth, bool cursorShapes, bool backColourErase = false, GlyphForm glyphs = {},
               Shortcuts shortcuts = {})
      : depth_(depth),
        cursorShapes_(cursorShapes),
        backColourErase_(backColourErase),
        glyphs_(std::move(glyphs)),
        glyphTable_(glyphTable(glyphs_)),
        shortcuts_(shortcuts) {}

  // The bytes that make the terminal show the frame, given what it shows
  // now; empty when it shows the frame already. The first update, and the
  // first after invalidate(), clears the terminal and draws every cell that
  // the clearing did not already paint.
  std::string update(const Frame& frame);
  // The notice of a terminal too small for the screen; the next update
  // draws everything again.
  std::string smallTerminalNotice(int rows, int cols);
  // The terminal's picture is unknown (resized, or another program ran).
  void invalidate();
  // The terminal's size: a larger one shows the screen in its centre, in a
  // black margin. One row short (24 rows) shows rows 1-24 while row 25 is
  // empty (one blank, or one glyph, all along, and no cursor there), as it
  // is under the menu, and rows 2-25 while something is drawn there (the
  // viewer's large window, a status line). The next update draws everything.
  void place(int terminalRows, int terminalCols);
  // The terminal's row and column of the screen's cell 1, 1, less one (-1
  // while a 24-row terminal shows rows 2-25).
  int top() const { return top_; }
  int left() const { return left_; }

 private:
  void clear(std::string& out, const Frame& frame);
  bool margin() const { return rows_ > ScreenRows || cols_ > ScreenCols; }
  bool rowShown(int row) const { return row + top_ >= 1 && row + top_ <= rows_; }
  bool lastRowInUse(const Frame& frame) const;
  void paintMargin(std::string& out);
  bool looksAlike(const Cell& a, const Cell& b) const;
  // A cell's glyph as the terminal takes it: its bytes, and whether they
  // are of the alternate character set.
  struct Glyph {
    std::array<char, 4> text{};  // UTF-8 takes three bytes at most for code page 437
    uint8_t size = 0;
    bool acs = false;
    std::string_view bytes() const { return {text.data(), size}; }
  };
  // Every character's glyph, worked out once: a frame asks for 2000.
  static std::array<Glyph, 256> glyphTable(const GlyphForm& form);
  const Glyph& glyphOf(const Cell& cell) const;
  bool fitsCharacterSet(const Glyph& glyph) const;
  void put(std::string& out, const Glyph& glyph);
  void leaveAcs(std::string& out);
  bool needsWriting(const Frame& frame, int row, int col) const;
  int repeatable(const Frame& frame, int row, int col, const Glyph& glyph) const;
  bool erasableToTheEnd(const Frame& frame, int row, int col) const;
  bool penShows(const Cell& cell) const;
  void moveTo(std::string& out, const Frame& frame, int row, int col);
  void setPen(std::string& out, uint8_t attribute);
  void setCursorVisible(std::string& out, bool visible);

  ColourDepth depth_;
  bool cursorShapes_;
  bool backColourErase_;
  GlyphForm glyphs_;
  std::array<Glyph, 256> glyphTable_;
  Shortcuts shortcuts_;
  bool inAcs_ = false;          // the alternate character set is on
  std::optional<Frame> shown_;
  bool everything_ = false;     // the clearing left cells that look like none of ours
  int penAttribute_ = -1;       // -1: unknown
  int penRow_ = -1, penCol_ = -1;  // 1-based position of the terminal's cursor; -1: unknown
  int cursorVisible_ = -1;      // -1 unknown, 0 hidden, 1 shown
  int cursorShape_ = -1;        // DECSCUSR number sent last
  int rows_ = ScreenRows, cols_ = ScreenCols;  // the terminal's size
  int top_ = 0, left_ = 0;      // the margin above and left of the screen
};

}  // namespace platform

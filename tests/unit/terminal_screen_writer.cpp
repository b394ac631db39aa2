// The terminal host's picture: frames composed from video memory, and the
// writer that sends only what changed.
#include <gtest/gtest.h>

#include <string>

#include "codec/cp437.h"
#include "platform/terminal/screen_writer.h"
#include "terminal_model.h"

namespace platform {
namespace {

using codec::cp437ToUnicode;
using terminal::ansiColour;

// All blanks, white on blue. The cursor stays at its default, hidden at row 0, column 0, which is
// why many updates below end with the move "\x1B[1;1H".
Frame blueFrame() {
  Frame f;
  for (Cell& c : f.cells) c = {' ', 0x1F};
  return f;
}

TEST(TerminalScreenWriter, FirstFrameClearsAndDrawsEverything) {
  ScreenWriter writer(ColourDepth::TrueColour, true);
  std::string out = writer.update(blueFrame());
  // rfind with position 0 can match only at the start, so this checks how the output begins.
  // Colours are reset before clearing, and the whole attribute follows later.
  EXPECT_EQ(out.rfind("\x1B[0m\x1B[H\x1B[2J", 0), 0u);
  EXPECT_NE(out.find("\x1B[0;38;2;255;255;255;48;2;0;0;170m"), std::string::npos);
  // The screen has 80 x 25 = 2000 cells, and each takes at least one byte when no shortcut is
  // allowed.
  EXPECT_GE(out.size(), 2000u);
}

TEST(TerminalScreenWriter, ClearingPaintsTheCommonestBackgroundWhereTheTerminalHasBce) {
  // The third argument says that the terminal clears with the current background colour (bce).
  ScreenWriter writer(ColourDepth::Sixteen, true, true);
  Frame f = blueFrame();
  f.at(3, 5) = {' ', 0x4F};  // one red blank
  f.at(1, 1) = {' ', 0x1E};  // a blue blank with another foreground looks the same
  std::string out = writer.update(f);
  // Blue is set before clearing, so the blue blanks need no drawing, the one with another
  // foreground included. What is left is a move to 3;5, the red background, one blank and the way
  // back.
  EXPECT_EQ(out, "\x1B[0;93;44m\x1B[H\x1B[2J\x1B[?25l\x1B[3;5H\x1B[41m \x1B[1;1H") << out;
}

TEST(TerminalScreenWriter, WithoutBceEveryCellIsDrawn) {
  ScreenWriter writer(ColourDepth::Sixteen, true);
  // Without bce clearing is taken to leave black, so the blue blanks have to be written one by
  // one.
  EXPECT_GE(writer.update(blueFrame()).size(), 2000u);
  ScreenWriter monochrome(ColourDepth::Monochrome, true);
  Frame grey;
  grey.at(2, 2) = {'x', 0x07};
  // The way to row 2, column 2 is a new line and one step right, shorter than the six bytes of
  // "\x1B[2;2H".
  EXPECT_EQ(monochrome.update(grey), "\x1B[0m\x1B[H\x1B[2J\x1B[?25l\r\n\x1B[Cx\x1B[1;1H")
      << "monochrome's light grey on black is what clearing leaves";
}

TEST(TerminalScreenWriter, ABlankOnlyNeedsItsBackground) {
  ScreenWriter writer(ColourDepth::Sixteen, true);
  Frame f = blueFrame();
  f.at(1, 1) = {'A', 0x1E};
  writer.update(f);
  f.at(1, 2) = {'B', 0x1E};
  f.at(1, 3) = {' ', 0x9E};  // blinking blank: as the blue blank it replaces
  f.at(1, 4) = {'C', 0x1E};
  // The A is written again too: one byte gets past it, where a move would take three. No colour is
  // sent, because the blanks drawn after the A needed only the blue background and left its yellow
  // set.
  EXPECT_EQ(writer.update(f), "AB C\x1B[1;1H") << "the blank between is written again, the cheapest way over it";
}

TEST(TerminalScreenWriter, IdenticalFrameWritesNothing) {
  ScreenWriter writer(ColourDepth::Sixteen, true);
  Frame f = blueFrame();
  writer.update(f);
  // The writer compares with the frame it sent last, so an unchanged picture costs nothing, not
  // even a cursor move.
  EXPECT_EQ(writer.update(f), "");
}

TEST(TerminalScreenWriter, OneChangedCellIsASmallUpdate) {
  ScreenWriter writer(ColourDepth::Sixteen, true);
  Frame f = blueFrame();
  writer.update(f);
  f.at(5, 10) = {0xC9, 0x1E};
  std::string out = writer.update(f);
  EXPECT_NE(out.find("\x1B[5;10H"), std::string::npos) << out;
  EXPECT_NE(out.find("\xE2\x95\x94"), std::string::npos) << out;  // ╔
  // The limit leaves room: the move takes 7 bytes, the colour 5, the glyph 3 in UTF-8 and the way
  // back 6, which makes 21.
  EXPECT_LT(out.size(), 40u) << out;
}

TEST(TerminalScreenWriter, NeighbouringCellsNeedNoMove) {
  ScreenWriter writer(ColourDepth::Sixteen, true);
  Frame f = blueFrame();
  writer.update(f);
  f.at(2, 1) = {'A', 0x1F};
  f.at(2, 2) = {'B', 0x1F};
  // The cursor waits at the top left after the first frame, so a new line reaches row 2, column 1.
  // Writing the A then moves it on to the B's cell.
  EXPECT_EQ(writer.update(f), "\r\nAB\x1B[1;1H");
}

TEST(TerminalScreenWriter, ControlBytesShowAsGlyphs) {
  ScreenWriter writer(ColourDepth::Sixteen, true);
  Frame f = blueFrame();
  f.at(1, 1) = {0x01, 0x1F};
  f.at(1, 2) = {0x1B, 0x1F};
  f.at(1, 3) = {0x07, 0x1F};
  std::string out = writer.update(f);
  EXPECT_NE(out.find("\xE2\x98\xBA\xE2\x86\x90\xE2\x80\xA2"), std::string::npos);  // ☺←•
  // Looks only at what follows the clear sequence, whose four bytes are skipped. ESC must be
  // allowed as the start of sequences, so a raw 1B in place of its arrow is caught by the glyph
  // check above and not by this loop.
  for (char c : out.substr(out.find("\x1B[2J") + 4)) {
    uint8_t b = static_cast<uint8_t>(c);
    EXPECT_TRUE(b >= 0x20 || b == 0x1B) << "raw control byte " << int(b);
  }
}

TEST(TerminalScreenWriter, Cursor) {
  ScreenWriter writer(ColourDepth::Sixteen, true);
  Frame f = blueFrame();
  f.cursorVisible = true;
  f.cursorRow = 3;
  f.cursorCol = 7;
  std::string out = writer.update(f);
  // Cursor positions in a frame count from 0, those of cells and of the terminal from 1: 3, 7
  // becomes 4;8. The shape and position are set before the cursor is shown. Shape 4 is an
  // underline, 2 a block.
  EXPECT_NE(out.find("\x1B[4 q\x1B[4;8H\x1B[?25h"), std::string::npos);
  f.blockCursor = true;
  EXPECT_EQ(writer.update(f), "\x1B[2 q");
  f.cursorCol = 8;
  EXPECT_EQ(writer.update(f), " ") << "one column on, the blank written again is the shortest move";
  f.cursorCol = 20;
  // From column 8 to 20 is 12 steps to the right.
  EXPECT_EQ(writer.update(f), "\x1B[12C");
  f.cursorRow = 4;
  f.cursorCol = 0;
  // The start of the next row is reached by a new line in two bytes.
  EXPECT_EQ(writer.update(f), "\r\n");
  f.cursorRow = 20;
  // Row 20 is too far for new lines to be cheap, so the position is given outright, one higher as
  // the terminal counts from 1.
  EXPECT_EQ(writer.update(f), "\x1B[21;1H");
  f.cursorVisible = false;
  EXPECT_EQ(writer.update(f), "\x1B[?25l");
}

// Screen readers follow the terminal's cursor, shown or not: a hidden one
// goes back to its cell after each frame, and moving it costs only the move.
TEST(TerminalScreenWriter, HiddenCursorSitsOnItsCell) {
  ScreenWriter writer(ColourDepth::Sixteen, true);
  Frame f = blueFrame();
  f.cursorRow = 10;
  f.cursorCol = 17;
  std::string out = writer.update(f);
  // The last eight bytes are the whole move: row 10, column 17 counted from 0.
  EXPECT_EQ(out.substr(out.size() - 8), "\x1B[11;18H") << "after the first frame";
  // The cursor is placed but must not be switched on by that.
  EXPECT_EQ(out.find("\x1B[?25h"), std::string::npos);
  f.at(24, 70) = {'7', 0x1F};
  EXPECT_EQ(writer.update(f), "\x1B[24;70H7\x1B[11;18H") << "a clock's second, then back";
  f.cursorRow = 12;
  EXPECT_EQ(writer.update(f), "\x1B[13;18H") << "the highlight moved";
  EXPECT_EQ(writer.update(f), "");
  // The rows of a frame's cursor run from 0 to 24.
  f.cursorRow = 25;  // off the screen: the terminal's cursor stays where it is
  EXPECT_EQ(writer.update(f), "");
}

TEST(TerminalScreenWriter, CursorHiddenWhileDrawing) {
  ScreenWriter writer(ColourDepth::Sixteen, false);
  Frame f = blueFrame();
  f.cursorVisible = true;
  writer.update(f);
  f.at(10, 10) = {'x', 0x1F};
  // The cursor is switched off before the first move and on again only when it is back in place,
  // so it is not seen jumping to the changed cell.
  EXPECT_EQ(writer.update(f), "\x1B[?25l\x1B[10;10Hx\x1B[1;1H\x1B[?25h");
}

TEST(TerminalScreenWriter, InvalidateRedrawsEverything) {
  ScreenWriter writer(ColourDepth::Eight, true);
  Frame f = blueFrame();
  writer.update(f);
  // Drops what the writer believes to be on the terminal, so the same frame is sent in full.
  writer.invalidate();
  EXPECT_GE(writer.update(f).size(), 2000u);
  // The notice overwrites the picture, so it has to have the same effect without a call of
  // invalidate().
  writer.smallTerminalNotice(20, 60);
  EXPECT_GE(writer.update(f).size(), 2000u);
}

TEST(TerminalScreenWriter, SmallTerminalNoticeWraps) {
  ScreenWriter writer(ColourDepth::Eight, true);
  std::string wide = writer.smallTerminalNotice(10, 70);
  EXPECT_NE(wide.find("porticor needs a terminal of at least 80 x 24 characters"), std::string::npos);
  // The arguments are rows and columns. At 20 columns the first line ends after 16 characters, as
  // the next word would bring it to 25. Each line is placed by its own cursor move.
  std::string narrow = writer.smallTerminalNotice(10, 20);
  EXPECT_NE(narrow.find("\x1B[1;1Hporticor needs a"), std::string::npos) << narrow;
  EXPECT_NE(narrow.find("\x1B[2;1Hterminal of at"), std::string::npos) << narrow;
}

TEST(TerminalScreenWriter, MonochromeHidesBlackOnBlack) {
  ScreenWriter writer(ColourDepth::Monochrome, true);
  Frame f;
  // Black on black has no counterpart among the monochrome attributes, so the character itself
  // must be held back.
  f.at(1, 1) = {'X', 0x00};
  f.at(1, 2) = {'Y', 0x70};
  std::string out = writer.update(f);
  EXPECT_EQ(out.find('X'), std::string::npos);
  EXPECT_NE(out.find("\x1B[0;7mY"), std::string::npos);
}

// A frame with a different character and background in every cell.
Frame patternFrame() {
  // Neighbours differ: one column on changes the character by 1, one row down by 7, and the
  // background changes with either. A picture that is off by one cell is therefore noticed. The
  // background stays within three bits, so no cell blinks.
  Frame f;
  for (int row = 1; row <= ScreenRows; ++row)
    for (int col = 1; col <= ScreenCols; ++col)
      f.at(row, col) = {static_cast<uint8_t>((row * 7 + col) % 256), static_cast<uint8_t>(((row + col) % 8) << 4 | 0x0E)};
  return f;
}

// Whether the model shows the frame with its cell 1, 1 at the terminal's
// top + 1, left + 1, and nothing but black blanks around it.
testing::AssertionResult showsAt(const testkit::TerminalModel& t, int rows, int cols, const Frame& f, int top, int left) {
  // A sequence the model does not know is reported first, as the cells could not be relied on
  // after it.
  if (!t.unknown().empty()) return testing::AssertionFailure() << "unknown output: " << t.unknown()[0];
  for (int row = 1; row <= rows; ++row)
    for (int col = 1; col <= cols; ++col) {
      const auto& shown = t.at(row, col);
      // Turns a terminal position into a cell of the frame. With top 7, row 8 shows the frame's
      // row 1; with top -1, row 1 shows row 2.
      const int r = row - top, c = col - left;
      // Handles the margin and also keeps f.at() within the frame.
      if (r < 1 || r > ScreenRows || c < 1 || c > ScreenCols) {
        if (shown.character != U' ' || shown.background != 0)
          return testing::AssertionFailure() << "margin at " << row << "," << col << " not a black blank";
        continue;
      }
      const Cell& cell = f.at(r, c);
      // Compares characters and background colours only; foreground and blink are not looked at.
      // The shift is done before the mask, which leaves out the blink bit.
      if (shown.character != cp437ToUnicode(cell.character) || shown.background != ansiColour(cell.attribute >> 4 & 7))
        return testing::AssertionFailure() << "screen cell " << r << "," << c << " wrong at " << row << "," << col;
    }
  return testing::AssertionSuccess();
}

TEST(TerminalScreenWriter, ALargerTerminalShowsTheScreenCentredInBlack) {
  struct Case { int rows, cols; bool bce; int top, left; };
  // The margins are half of what is left over, rounded down: 40 - 25 is 15, so top is 7, and 120 -
  // 80 gives left 20. A single spare row or column, as in 26 x 81, gives 0.
  const Case cases[] = {
      {25, 80, false, 0, 0}, {25, 80, true, 0, 0}, {40, 120, false, 7, 20}, {40, 120, true, 7, 20},
      {26, 81, false, 0, 0}, {27, 83, true, 1, 1},  {60, 200, false, 17, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.cols) + (c.bce ? " bce" : ""));
    ScreenWriter writer(ColourDepth::Sixteen, true, c.bce);
    writer.place(c.rows, c.cols);
    EXPECT_EQ(writer.top(), c.top);
    EXPECT_EQ(writer.left(), c.left);
    testkit::TerminalModel terminal(c.rows, c.cols, c.bce);
    Frame f = patternFrame();
    f.cursorVisible = true;
    f.cursorRow = 3;
    f.cursorCol = 7;
    terminal.feed(writer.update(f));
    EXPECT_TRUE(showsAt(terminal, c.rows, c.cols, f, c.top, c.left));
    // The frame's cursor row counts from 0 and the model's from 1, so 3 becomes 4 before the
    // margin is added.
    EXPECT_EQ(terminal.cursorRow(), 4 + c.top);
    EXPECT_EQ(terminal.cursorCol(), 8 + c.left);
    // Changes land in the screen's cells too: a row's end, the next row's start.
    f.at(5, 80) = {'X', 0x1F};
    f.at(6, 1) = {'Y', 0x1F};
    f.at(6, 3) = {'Z', 0x1F};
    terminal.feed(writer.update(f));
    EXPECT_TRUE(showsAt(terminal, c.rows, c.cols, f, c.top, c.left));
    // Placed again (a resize), everything is drawn anew.
    testkit::TerminalModel fresh(c.rows, c.cols, c.bce);
    // The same size again still has to bring a full drawing: the new model starts empty, and a
    // mere difference would leave most of it blank.
    writer.place(c.rows, c.cols);
    fresh.feed(writer.update(f));
    EXPECT_TRUE(showsAt(fresh, c.rows, c.cols, f, c.top, c.left));
  }
}

// One row short: rows 1-24 while row 25 is empty (a blank, or one glyph,
// all along), rows 2-25 while something is drawn there or the cursor is
// there; the view follows each frame, drawn anew when it moves.
TEST(TerminalScreenWriter, ATerminalOfTwentyFourRowsShowsTheRowsInUse) {
  struct Case { const char* what; int cols; bool bce; int top, left; };
  const Case cases[] = {
      {"blank row 25", 80, false, 0, 0},     {"blank row 25", 80, true, 0, 0},
      {"shaded row 25", 80, true, 0, 0},     {"text on row 25", 80, false, -1, 0},
      {"text on row 25", 100, true, -1, 10}, {"cursor on row 25", 80, true, -1, 0},
      {"blank row 25", 101, false, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(c.cols) + " columns" + (c.bce ? " bce" : ""));
    // The glyph form is left at its default, and the last argument allows both shortcuts,
    // repeating and erasing to the line's end.
    ScreenWriter writer(ColourDepth::Sixteen, true, c.bce, {}, {true, true});
    writer.place(24, c.cols);
    Frame f = patternFrame();
    // The pattern fills row 25 as well, which alone would move the view down, so the row is
    // emptied before each case sets its own content.
    for (int col = 1; col <= ScreenCols; ++col) f.at(25, col) = {' ', 0x1F};
    if (std::string(c.what) == "shaded row 25")
      for (int col = 1; col <= ScreenCols; ++col) f.at(25, col) = {0xB0, 0x17};
    if (std::string(c.what) == "text on row 25") f.at(25, 40) = {'x', 0x1F};
    if (std::string(c.what) == "cursor on row 25") {
      f.cursorVisible = true;
      // Counted from 0, this is row 25.
      f.cursorRow = 24;
      f.cursorCol = 3;
    }
    testkit::TerminalModel terminal(24, c.cols, c.bce);
    terminal.feed(writer.update(f));
    EXPECT_EQ(writer.top(), c.top);
    EXPECT_EQ(writer.left(), c.left);
    EXPECT_TRUE(showsAt(terminal, 24, c.cols, f, c.top, c.left));
    // With the view one row down, row 25 lies on the terminal's last row, 24.
    if (f.cursorVisible) EXPECT_EQ(terminal.cursorRow(), 24);
    // Row 25 emptied or filled: the view moves, and all of it is drawn.
    Frame other = f;
    // A visible cursor on row 25 would hold the view there even with the row emptied.
    other.cursorVisible = false;
    for (int col = 1; col <= ScreenCols; ++col) other.at(25, col) = {' ', 0x1F};
    // Row 25 gets text only if the view was at the top, so every case changes from one view to the
    // other.
    if (c.top == 0) other.at(25, 1) = {'y', 0x1F};
    terminal.feed(writer.update(other));
    EXPECT_EQ(writer.top(), c.top == 0 ? -1 : 0);
    EXPECT_TRUE(showsAt(terminal, 24, c.cols, other, writer.top(), c.left));
  }
}

// A menu-like frame: blue, a double frame, a line of text, rows that end
// in blanks of another colour.
Frame menuLikeFrame() {
  Frame f = blueFrame();
  for (int col = 8; col <= 73; ++col) f.at(3, col) = {0xCD, 0x1E};
  f.at(3, 7) = {0xC9, 0x1E};
  f.at(3, 74) = {0xBB, 0x1E};
  const std::string text = "Porticor 4.7";
  for (size_t i = 0; i < text.size(); ++i) f.at(4, 30 + static_cast<int>(i)) = {static_cast<uint8_t>(text[i]), 0x1E};
  // These red blanks run to column 80, so their rows can be finished by erasing to the end of the
  // line.
  for (int row = 10; row <= 12; ++row)
    for (int col = 40; col <= 80; ++col) f.at(row, col) = {' ', 0x4F};
  return f;
}

TEST(TerminalScreenWriter, RepeatAndEraseToTheEndOfTheLineDrawTheSamePictureInFewerBytes) {
  struct Case { int rows, cols; };
  for (const Case c : {Case{25, 80}, Case{40, 120}}) {
    SCOPED_TRACE(std::to_string(c.cols) + " columns");
    // Both writers have bce, so the shortcuts are the only difference between them.
    ScreenWriter plain(ColourDepth::Sixteen, true, true);
    ScreenWriter shortcuts(ColourDepth::Sixteen, true, true, {}, {true, true});
    plain.place(c.rows, c.cols);
    shortcuts.place(c.rows, c.cols);
    testkit::TerminalModel terminal(c.rows, c.cols, true);
    Frame f = menuLikeFrame();
    const std::string first = shortcuts.update(f);
    // The plain writer is updated inside the check, and that is needed: it must have the same
    // frame behind it when the second updates are compared.
    EXPECT_LT(first.size(), plain.update(f).size()) << "the blank rows in a few bytes";
    terminal.feed(first);
    // At 120 columns the screen's right edge is not the terminal's, so an erase that ran on would
    // colour the margin, and this check would find it.
    EXPECT_TRUE(showsAt(terminal, c.rows, c.cols, f, shortcuts.top(), shortcuts.left()));
    // Changes: a run of one glyph, a row's end blanked in another colour;
    // a box line is written out (the terminal model takes a repeat of
    // printable ASCII only).
    for (int col = 20; col <= 60; ++col) f.at(15, col) = {'-', 0x1F};
    for (int col = 20; col <= 60; ++col) f.at(16, col) = {0xC4, 0x1F};
    // Starts in blue cells and runs over the red ones, so the whole stretch to column 80 changes
    // to green.
    for (int col = 30; col <= 80; ++col) f.at(11, col) = {' ', 0x2F};
    const std::string second = shortcuts.update(f);
    EXPECT_LT(second.size(), plain.update(f).size());
    terminal.feed(second);
    EXPECT_TRUE(showsAt(terminal, c.rows, c.cols, f, shortcuts.top(), shortcuts.left()));
  }
}

TEST(TerminalComposeFrame, PointerIsDrawnOnlyAfterAMouseReport) {
  VideoMemory video;
  MouseDriver mouse;
  video.setCell(13, 41, 'A', 0x1E);
  mouse.show();
  // Showing the pointer is not enough: until the host has reported a position the cell keeps its
  // own attribute.
  EXPECT_EQ(composeFrame(video, mouse).at(13, 41), (Cell{'A', 0x1E}));
  mouse.hostMove(13, 41);
  // 0x1E first loses its intensity bit and becomes 0x16, and then 0x16 xor 0x77 is 0x61.
  EXPECT_EQ(composeFrame(video, mouse).at(13, 41), (Cell{'A', 0x61}));  // colour bits inverted
  // The pointer is put into the composed frame and not into video memory, so nothing has to be
  // restored when it moves or hides.
  EXPECT_EQ(video.attribute(13, 41), 0x1E);
  mouse.hide();
  EXPECT_EQ(composeFrame(video, mouse).at(13, 41), (Cell{'A', 0x1E}));
}

TEST(TerminalComposeFrame, CursorFromTheBios) {
  VideoMemory video;
  MouseDriver mouse;
  // Counted from 0, this is the last cell of the screen and still a visible position.
  video.setCursorPosition(24, 79);
  // The shape gives the first and last scan line: 6 to 7 is an underline, and 0 to 7 below fills
  // the cell and makes a block.
  video.setCursorShape({6, 7});
  Frame f = composeFrame(video, mouse);
  EXPECT_TRUE(f.cursorVisible);
  EXPECT_FALSE(f.blockCursor);
  EXPECT_EQ(f.cursorRow, 24);
  EXPECT_EQ(f.cursorCol, 79);
  video.setCursorShape({0, 7});
  EXPECT_TRUE(composeFrame(video, mouse).blockCursor);
  // Bit 5 of the first scan line switches the cursor off, whatever its position.
  video.setCursorShape({0x20, 7});
  EXPECT_FALSE(composeFrame(video, mouse).cursorVisible);
  video.setCursorShape({6, 7});
  // Row 25 is one past the last row, a common way to hide the cursor without changing its shape.
  video.setCursorPosition(25, 0);
  EXPECT_FALSE(composeFrame(video, mouse).cursorVisible);
}

}  // namespace
}  // namespace platform

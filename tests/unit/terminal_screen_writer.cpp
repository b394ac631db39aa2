// The terminal host's picture: frames composed from video memory, and the
// writer that sends only what changed.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/screen_writer.h"

namespace platform {
namespace {

Frame blueFrame() {
  Frame f;
  for (Cell& c : f.cells) c = {' ', 0x1F};
  return f;
}

TEST(TerminalScreenWriter, FirstFrameClearsAndDrawsEverything) {
  ScreenWriter writer(ColourDepth::TrueColour, true);
  std::string out = writer.update(blueFrame());
  EXPECT_EQ(out.rfind("\x1B[0m\x1B[H\x1B[2J", 0), 0u);
  EXPECT_NE(out.find("\x1B[0;38;2;255;255;255;48;2;0;0;170m"), std::string::npos);
  EXPECT_GE(out.size(), 2000u);
}

TEST(TerminalScreenWriter, ClearingPaintsTheCommonestBackgroundWhereTheTerminalHasBce) {
  ScreenWriter writer(ColourDepth::Sixteen, true, true);
  Frame f = blueFrame();
  f.at(3, 5) = {' ', 0x4F};  // one red blank
  f.at(1, 1) = {' ', 0x1E};  // a blue blank with another foreground looks the same
  std::string out = writer.update(f);
  EXPECT_EQ(out, "\x1B[0;93;44m\x1B[H\x1B[2J\x1B[?25l\x1B[3;5H\x1B[41m ") << out;
}

TEST(TerminalScreenWriter, WithoutBceEveryCellIsDrawn) {
  ScreenWriter writer(ColourDepth::Sixteen, true);
  EXPECT_GE(writer.update(blueFrame()).size(), 2000u);
  ScreenWriter monochrome(ColourDepth::Monochrome, true);
  Frame grey;
  grey.at(2, 2) = {'x', 0x07};
  EXPECT_EQ(monochrome.update(grey), "\x1B[0m\x1B[H\x1B[2J\x1B[?25l\r\n\x1B[Cx")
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
  EXPECT_EQ(writer.update(f), "\x1B[1;2HB C") << "the blank between is written again, the cheapest way over it";
}

TEST(TerminalScreenWriter, IdenticalFrameWritesNothing) {
  ScreenWriter writer(ColourDepth::Sixteen, true);
  Frame f = blueFrame();
  writer.update(f);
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
  EXPECT_LT(out.size(), 40u) << out;
}

TEST(TerminalScreenWriter, NeighbouringCellsNeedNoMove) {
  ScreenWriter writer(ColourDepth::Sixteen, true);
  Frame f = blueFrame();
  writer.update(f);
  f.at(2, 1) = {'A', 0x1F};
  f.at(2, 2) = {'B', 0x1F};
  EXPECT_EQ(writer.update(f), "\x1B[2;1HAB");
}

TEST(TerminalScreenWriter, ControlBytesShowAsGlyphs) {
  ScreenWriter writer(ColourDepth::Sixteen, true);
  Frame f = blueFrame();
  f.at(1, 1) = {0x01, 0x1F};
  f.at(1, 2) = {0x1B, 0x1F};
  f.at(1, 3) = {0x07, 0x1F};
  std::string out = writer.update(f);
  EXPECT_NE(out.find("\xE2\x98\xBA\xE2\x86\x90\xE2\x80\xA2"), std::string::npos);  // ☺←•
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
  EXPECT_NE(out.find("\x1B[4 q\x1B[4;8H\x1B[?25h"), std::string::npos);
  f.blockCursor = true;
  EXPECT_EQ(writer.update(f), "\x1B[2 q");
  f.cursorCol = 8;
  EXPECT_EQ(writer.update(f), " ") << "one column on, the blank written again is the shortest move";
  f.cursorCol = 20;
  EXPECT_EQ(writer.update(f), "\x1B[12C");
  f.cursorRow = 4;
  f.cursorCol = 0;
  EXPECT_EQ(writer.update(f), "\r\n");
  f.cursorRow = 20;
  EXPECT_EQ(writer.update(f), "\x1B[21;1H");
  f.cursorVisible = false;
  EXPECT_EQ(writer.update(f), "\x1B[?25l");
}

TEST(TerminalScreenWriter, CursorHiddenWhileDrawing) {
  ScreenWriter writer(ColourDepth::Sixteen, false);
  Frame f = blueFrame();
  f.cursorVisible = true;
  writer.update(f);
  f.at(10, 10) = {'x', 0x1F};
  EXPECT_EQ(writer.update(f), "\x1B[?25l\x1B[10;10Hx\x1B[1;1H\x1B[?25h");
}

TEST(TerminalScreenWriter, InvalidateRedrawsEverything) {
  ScreenWriter writer(ColourDepth::Eight, true);
  Frame f = blueFrame();
  writer.update(f);
  writer.invalidate();
  EXPECT_GE(writer.update(f).size(), 2000u);
  writer.smallTerminalNotice(20, 60);
  EXPECT_GE(writer.update(f).size(), 2000u);
}

TEST(TerminalScreenWriter, SmallTerminalNoticeWraps) {
  ScreenWriter writer(ColourDepth::Eight, true);
  std::string wide = writer.smallTerminalNotice(10, 70);
  EXPECT_NE(wide.find("porticor needs a terminal of at least 80 x 25 characters"), std::string::npos);
  std::string narrow = writer.smallTerminalNotice(10, 20);
  EXPECT_NE(narrow.find("\x1B[1;1Hporticor needs a"), std::string::npos) << narrow;
  EXPECT_NE(narrow.find("\x1B[2;1Hterminal of at"), std::string::npos) << narrow;
}

TEST(TerminalScreenWriter, MonochromeHidesBlackOnBlack) {
  ScreenWriter writer(ColourDepth::Monochrome, true);
  Frame f;
  f.at(1, 1) = {'X', 0x00};
  f.at(1, 2) = {'Y', 0x70};
  std::string out = writer.update(f);
  EXPECT_EQ(out.find('X'), std::string::npos);
  EXPECT_NE(out.find("\x1B[0;7mY"), std::string::npos);
}

TEST(TerminalComposeFrame, PointerIsDrawnOnlyAfterAMouseReport) {
  VideoMemory video;
  MouseDriver mouse;
  video.setCell(13, 41, 'A', 0x1E);
  mouse.show();
  EXPECT_EQ(composeFrame(video, mouse).at(13, 41), (Cell{'A', 0x1E}));
  mouse.hostMove(13, 41);
  EXPECT_EQ(composeFrame(video, mouse).at(13, 41), (Cell{'A', 0x61}));  // colour bits inverted
  EXPECT_EQ(video.attribute(13, 41), 0x1E);
  mouse.hide();
  EXPECT_EQ(composeFrame(video, mouse).at(13, 41), (Cell{'A', 0x1E}));
}

TEST(TerminalComposeFrame, CursorFromTheBios) {
  VideoMemory video;
  MouseDriver mouse;
  video.setCursorPosition(24, 79);
  video.setCursorShape({6, 7});
  Frame f = composeFrame(video, mouse);
  EXPECT_TRUE(f.cursorVisible);
  EXPECT_FALSE(f.blockCursor);
  EXPECT_EQ(f.cursorRow, 24);
  EXPECT_EQ(f.cursorCol, 79);
  video.setCursorShape({0, 7});
  EXPECT_TRUE(composeFrame(video, mouse).blockCursor);
  video.setCursorShape({0x20, 7});
  EXPECT_FALSE(composeFrame(video, mouse).cursorVisible);
  video.setCursorShape({6, 7});
  video.setCursorPosition(25, 0);
  EXPECT_FALSE(composeFrame(video, mouse).cursorVisible);
}

}  // namespace
}  // namespace platform

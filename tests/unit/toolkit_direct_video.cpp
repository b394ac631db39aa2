// Direct text placement, whole-screen and rectangle copies, and the mouse
// wrappers.
#include <array>

#include "toolkit_fixture.h"

namespace toolkit_test {
namespace {

using testkit::rowText;

using DirectVideoTest = ToolkitTest;

// Every byte of the adapter's four colour pages.
std::array<uint8_t, 4 * platform::PageBytes> allPages(const platform::VideoMemory& video) {
  std::array<uint8_t, 4 * platform::PageBytes> bytes{};
  // A copy of the whole memory, so that comparing two of them finds a stray write on any page.
  for (uint32_t i = 0; i < bytes.size(); ++i) bytes[i] = video.byte(i);
  return bytes;
}

TEST_F(DirectVideoTest, PutTextAttrOnAColourPageAddsFourKilobytesPerPage) {
  // Pages count from 0. The cell lies (2 x 80 + 78) x 2 = 476 bytes into its page, so on page 1
  // the text starts at byte 4096 + 476 = 4572.
  tk.PutTextAttr("Hi", 3, 79, 0x1F, 1);
  EXPECT_EQ(video().character(3, 79, 1), 'H');
  EXPECT_EQ(video().character(3, 80, 1), 'i');
  EXPECT_EQ(video().attribute(3, 80, 1), 0x1F);
  EXPECT_EQ(video().character(3, 79, 0), 0x00);
}

TEST_F(DirectVideoTest, PutTextAttrRunsOnIntoTheNextRow) {
  // Column 80 of row 3 is followed in memory by column 1 of row 4, so the text is not cut at the
  // row's end.
  tk.PutTextAttr("abc", 3, 79, 0x07);
  EXPECT_EQ(rowText(video(), 3, 79, 2), "ab");
  EXPECT_EQ(video().character(4, 1), 'c');
}

TEST_F(DirectVideoTest, PutTextAttrIgnoresThePageOnMonochrome) {
  pc.setDisplayMode(7);
  // Mode 7 has a single page, so the text must land on page 0 although page 1 is asked for.
  tk.PutTextAttr("Mono", 2, 5, 0x70, 1);
  EXPECT_EQ(rowText(video(), 2, 5, 4), "Mono");
  EXPECT_EQ(video().attribute(2, 5), 0x70);
}

TEST_F(DirectVideoTest, PutTextAttrTakesTheRowLengthFromTheBios) {
  pc.bda().setWord(platform::bda::ScreenColumns, 40);
  tk.PutTextAttr("AB", 2, 1, 0x07);
  // Row 2 of a 40-column screen starts 80 bytes in: cell 41 of an 80-column row 1.
  EXPECT_EQ(rowText(video(), 1, 41, 2), "AB");
}

TEST_F(DirectVideoTest, EmptyTextWritesNothing) {
  const auto before = allPages(video());
  tk.PutTextAttr("", 5, 5, 0x1F);
  tk.PutTextOnPage("", 0, 5, 5, 0x1F);
  EXPECT_EQ(allPages(video()), before);
}

TEST_F(DirectVideoTest, PutTextOnPageWritesPagesZeroToThreeAndNothingAbove) {
  for (int page = 0; page <= 3; ++page) {
    // The two characters end in the last cell of the page, 25, 80, where a wrong row or page
    // offset would run into the next page.
    tk.PutTextOnPage("P" + std::to_string(page), page, 25, 79, 0x2A);
    EXPECT_EQ(video().character(25, 79, page), 'P');
    EXPECT_EQ(video().character(25, 80, page), '0' + page);
    EXPECT_EQ(video().attribute(25, 80, page), 0x2A);
  }
  const auto before = allPages(video());
  // Pages 4 and -1 lie just outside the range on either side. Comparing all four pages shows that
  // nothing was written elsewhere instead.
  tk.PutTextOnPage("X", 4, 1, 1, 0x2A);
  tk.PutTextOnPage("X", -1, 1, 1, 0x2A);
  tk.SetCellAttrs(4, 1, 1, 0x2A, 10);
  EXPECT_EQ(allPages(video()), before);
}

TEST_F(DirectVideoTest, PutTextOnPageKeepsEightyColumnRowsWhateverTheBiosSays) {
  pc.bda().setWord(platform::bda::ScreenColumns, 40);
  // Row 2 starts at byte 160 here, whereas PutTextAttr with the same 40 columns would start it at
  // byte 80.
  tk.PutTextOnPage("AB", 0, 2, 1, 0x07);
  EXPECT_EQ(rowText(video(), 2, 1, 2), "AB");
}

TEST_F(DirectVideoTest, SetCellAttrsChangesAttributesAndKeepsCharacters) {
  fillScreen('x', 0x07);
  // The arguments are page, row, column, attribute and number of cells, so columns 10 to 12 change
  // and their neighbours 9 and 13 must not.
  tk.SetCellAttrs(0, 4, 10, 0x70, 3);
  EXPECT_EQ(rowText(video(), 4, 9, 5), "xxxxx");
  EXPECT_EQ(video().attribute(4, 9), 0x07);
  EXPECT_TRUE(testkit::runHasAttribute(video(), 4, 10, 3, 0x70));
  EXPECT_EQ(video().attribute(4, 13), 0x07);
}

TEST_F(DirectVideoTest, PutTextUsesTheCurrentColoursAndLeavesTheCursor) {
  video().setCursorPosition(20, 30);
  // Foreground 14 and background 4 make the attribute 4 x 16 + 14, which is 4E.
  tk.SetColours(14, 4);
  tk.PutText("Note", 7, 8);
  EXPECT_EQ(rowText(video(), 7, 8, 4), "Note");
  EXPECT_TRUE(testkit::runHasAttribute(video(), 7, 8, 4, 0x4E));
  EXPECT_EQ(video().cursorRow(), 20);
  EXPECT_EQ(video().cursorCol(), 30);
  EXPECT_EQ(tk.ReadCharacter(7, 9), 'o');
}

TEST_F(DirectVideoTest, ClearScreenBlanksEveryCellAndHomesTheCursor) {
  fillScreen('x', 0x07);
  video().setCursorPosition(12, 40);
  tk.ClearScreen(0x1E);
  for (int row = 1; row <= platform::ScreenRows; ++row) {
    EXPECT_EQ(rowText(video(), row), std::string(80, ' ')) << "row " << row;
    EXPECT_TRUE(testkit::runHasAttribute(video(), row, 1, 80, 0x1E)) << "row " << row;
  }
  // The cursor counts from 0, so 0, 0 is the cell that the text calls name 1, 1.
  EXPECT_EQ(video().cursorRow(), 0);
  EXPECT_EQ(video().cursorCol(), 0);
}

// Runs of bytes are clipped where the adapter's memory ends, and count as a
// change of the screen only when they change a byte of the shown page.
TEST(VideoMemoryRuns, ClippedAtTheEndAndCountedOnlyWhenTheyChangeTheShownPage) {
  platform::VideoMemory video;
  const uint32_t end = 4 * platform::PageBytes;
  // Three cells need six bytes, but four are left, so a and b are stored and c is dropped.
  video.writeText(end - 4, "abc", 0x1F);
  std::array<uint8_t, 8> read{};
  // The filler shows that readBytes writes the whole buffer: the bytes past the end of memory must
  // come back as 0, not as EE.
  read.fill(0xEE);
  video.readBytes(end - 4, read.data(), read.size());
  EXPECT_EQ(read, (std::array<uint8_t, 8>{'a', 0x1F, 'b', 0x1F, 0, 0, 0, 0}));

  const uint64_t before = video.generation();
  video.writeText(0, "x", 0x07);
  // The count goes up once for a write that changes two bytes. The writes that follow repeat the
  // same cell or touch a hidden page, so the count must stay there.
  EXPECT_EQ(video.generation(), before + 1);
  video.writeText(0, "x", 0x07);  // the same cell again
  const std::array<uint8_t, 2> cell{'x', 0x07};
  video.writeBytes(0, cell.data(), cell.size());
  video.writeText(platform::PageBytes, "y", 0x07);  // a page not shown
  EXPECT_EQ(video.generation(), before + 1);

  video.setMode(7);  // one page
  // Only p fits before the end of the single page. The byte after it held y before the mode change
  // and must now read as 0, so q was not stored.
  video.writeText(platform::PageBytes - 2, "pq", 0x07);
  EXPECT_EQ(video.byte(platform::PageBytes - 2), 'p');
  EXPECT_EQ(video.byte(platform::PageBytes), 0);
}

using ScreenStoreTest = ToolkitTest;

TEST_F(ScreenStoreTest, ABufferRestoresTheSamePictureTwice) {
  fillScreen('a', 0x17);
  tk.PutTextAttr("corner", 25, 75, 0x4F);
  const auto saved = testkit::screenLines(video());
  tk.SaveWholeScreen(2);
  // The second round shows that restoring does not use up or alter the saved copy.
  for (int round = 1; round <= 2; ++round) {
    fillScreen('z', 0x70);
    tk.RestoreWholeScreen(2);
    EXPECT_EQ(testkit::screenLines(video()), saved) << "round " << round;
    EXPECT_EQ(video().attribute(25, 80), 0x4F);
    EXPECT_EQ(video().attribute(1, 1), 0x17);
  }
}

TEST_F(ScreenStoreTest, TheThreeBuffersAreSeparate) {
  for (int buffer = 1; buffer <= 3; ++buffer) {
    fillScreen(static_cast<char>('0' + buffer));
    tk.SaveWholeScreen(buffer);
  }
  // Restoring in another order than saving would reveal buffers that overlap or a call that uses
  // the latest copy whatever its number.
  for (int buffer : {2, 1, 3}) {
    tk.RestoreWholeScreen(buffer);
    EXPECT_EQ(rowText(video(), 13), std::string(80, static_cast<char>('0' + buffer)));
  }
}

TEST_F(ScreenStoreTest, CopiesLeaveThePointerShownAsItWas) {
  tk.ShowPointer();
  tk.SaveWholeScreen(1);
  tk.RestoreWholeScreen(1);
  toolkit::RectBuffer rect;
  tk.SaveRect(1, 1, 2, 2, rect);
  tk.RestoreRect(1, 1, 2, 2, rect);
  EXPECT_TRUE(pc.mouse().pointerShown());
  // The driver counts its shows and hides. Had a copy shown the pointer once too often, this
  // single hide would not be enough to remove it.
  tk.HidePointer();
  EXPECT_FALSE(pc.mouse().pointerShown());
}

TEST_F(ScreenStoreTest, ARectangleComesBackWhereItWasAndNothingElseChanges) {
  fillScreen('.', 0x07);
  tk.PutTextAttr("ABC", 5, 10, 0x1F);
  tk.PutTextAttr("DEF", 6, 10, 0x2F);
  toolkit::RectBuffer saved;
  tk.SaveRect(5, 10, 6, 12, saved);
  // Both corners belong to the rectangle, so two rows of three cells give twelve bytes, row by
  // row, with each character before its attribute.
  EXPECT_EQ(saved, (toolkit::RectBuffer{'A', 0x1F, 'B', 0x1F, 'C', 0x1F, 'D', 0x2F, 'E', 0x2F, 'F', 0x2F}));
  fillScreen('z', 0x70);
  tk.RestoreRect(5, 10, 6, 12, saved);
  EXPECT_EQ(rowText(video(), 5, 9, 5), "zABCz");
  EXPECT_EQ(rowText(video(), 6, 9, 5), "zDEFz");
  EXPECT_EQ(video().attribute(6, 12), 0x2F);
  EXPECT_EQ(video().attribute(6, 13), 0x70);
}

using PointerTest = ToolkitTest;

TEST_F(PointerTest, WithADriverTheWrappersCallIt) {
  ASSERT_TRUE(tk.MouseDriverPresent());
  tk.ShowPointer();
  EXPECT_TRUE(pc.mouse().pointerShown());
  pc.mouse().hostMove(5, 10);
  pc.mouse().hostButtons(platform::button::Right);
  const platform::MouseState m = tk.ReadPointer();
  EXPECT_EQ(m.row(), 5);
  EXPECT_EQ(m.column(), 10);
  EXPECT_EQ(m.buttons, platform::button::Right);
}

TEST_F(PointerTest, WithoutADriverNothingIsCalledAndThePointerReadsZero) {
  // An empty interrupt vector is what the wrappers take for a missing driver. The driver object
  // still gets a position and a button, so the zeros below show that it was not asked.
  pc.vectors().set(platform::vec::Mouse, platform::FarPtr{});
  pc.mouse().hostMove(5, 10);
  pc.mouse().hostButtons(platform::button::Left);
  EXPECT_FALSE(tk.MouseDriverPresent());
  tk.ShowPointer();
  EXPECT_FALSE(pc.mouse().pointerShown());
  const platform::MouseState m = tk.ReadPointer();
  EXPECT_EQ(m.x, 0);
  EXPECT_EQ(m.y, 0);
  EXPECT_EQ(m.buttons, 0);
}

TEST_F(PointerTest, HideWithoutADriverLeavesTheDriversCounterAlone) {
  tk.ShowPointer();
  // Kept so that the driver can be put back after the hide. Had the hide reached the driver, its
  // counter would have dropped and the pointer would be gone.
  const platform::FarPtr driver = pc.vectors().get(platform::vec::Mouse);
  pc.vectors().set(platform::vec::Mouse, platform::FarPtr{});
  tk.HidePointer();
  pc.vectors().set(platform::vec::Mouse, driver);
  EXPECT_TRUE(pc.mouse().pointerShown());
}

}  // namespace
}  // namespace toolkit_test

// Window boxes, their growth, shadows and the list picker's frames.
#include <vector>

#include "toolkit_fixture.h"

namespace toolkit_test {
namespace {

using testkit::rowText;

struct ColourCase {
  int fg, bg;
  uint8_t attribute;
};

// The attribute is blink in bit 7, background in bits 4-6 and foreground in bits 0-3. Foreground
// 20 is 16 + 4, so it gives 0x80 and 4, and background 1 adds 0x10: 0x94.
TEST(ColourAttribute, BuildsBlinkForegroundAndBackgroundBits) {
  const ColourCase cases[] = {
      {20, 1, 0x94},  // blinking red on blue
      {7, 0, 0x07},
      {15, 9, 0x1F},  // a background above 7 keeps its low three bits
      {31, 7, 0xFF},
      {16, 0, 0x80},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::ColourAttribute(c.fg, c.bg), c.attribute) << "fg " << c.fg << " bg " << c.bg;
}

// The bytes expected for one DrawBox style; a single side byte serves both the left and the right
// edge.
struct BoxStyleCase {
  int style;
  uint8_t topLeft, top, topRight, side, bottomLeft, bottom, bottomRight;
};

using DrawBoxTest = ToolkitTest;

TEST_F(DrawBoxTest, EveryFrameStyleAroundAClearedInterior) {
  // Style 3 has single horizontals with double verticals, style 4 the reverse. Style 9 is expected
  // to draw the same frame as style 4.
  const BoxStyleCase cases[] = {
      {0, ' ', ' ', ' ', ' ', ' ', ' ', ' '},
      {1, 0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xC4, 0xD9},
      {2, 0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xCD, 0xBC},
      {3, 0xD6, 0xC4, 0xB7, 0xBA, 0xD3, 0xC4, 0xBD},
      {4, 0xD5, 0xCD, 0xB8, 0xB3, 0xD4, 0xCD, 0xBE},
      {9, 0xD5, 0xCD, 0xB8, 0xB3, 0xD4, 0xCD, 0xBE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("style " + std::to_string(c.style));
    // The x cells make both errors visible: an interior that was not cleared and a write outside
    // the frame.
    fillScreen('x');
    // Interior columns 10-13, rows 5-6; the frame is one cell around it.
    tk.DrawBox(10, 5, 13, 6, "", c.style, false, 14, 1);
    const std::string top = {char(c.topLeft), char(c.top), char(c.top), char(c.top), char(c.top), char(c.topRight)};
    const std::string middle = {char(c.side), ' ', ' ', ' ', ' ', char(c.side)};
    const std::string bottom = {char(c.bottomLeft), char(c.bottom), char(c.bottom), char(c.bottom),
                                char(c.bottom), char(c.bottomRight)};
    // Eight cells from column 8 take in the six of the frame, columns 9-14, and one untouched cell
    // on either side.
    EXPECT_EQ(rowText(video(), 4, 8, 8), "x" + top + "x");
    EXPECT_EQ(rowText(video(), 5, 8, 8), "x" + middle + "x");
    EXPECT_EQ(rowText(video(), 6, 8, 8), "x" + middle + "x");
    EXPECT_EQ(rowText(video(), 7, 8, 8), "x" + bottom + "x");
    EXPECT_EQ(rowText(video(), 3, 8, 8), "xxxxxxxx");
    EXPECT_EQ(rowText(video(), 8, 8, 8), "xxxxxxxx");
    // Foreground 14 on background 1 is 0x1E, and it must cover frame and interior alike.
    for (int row = 4; row <= 7; ++row) EXPECT_TRUE(testkit::runHasAttribute(video(), row, 9, 6, 0x1E));
    EXPECT_EQ(video().attribute(5, 8), 0x07);
  }
}

// Top and bottom are both row 10, the smallest height, so the frame takes rows 9 and 11.
TEST_F(DrawBoxTest, OneRowInteriorHasAFrameRowAboveAndBelow) {
  fillScreen('x');
  tk.DrawBox(20, 10, 22, 10, "", 2, false, 7, 0);
  EXPECT_EQ(rowText(video(), 9, 19, 5), "\xC9\xCD\xCD\xCD\xBB");
  EXPECT_EQ(rowText(video(), 10, 19, 5), "\xBA   \xBA");
  EXPECT_EQ(rowText(video(), 11, 19, 5), "\xC8\xCD\xCD\xCD\xBC");
  EXPECT_EQ(rowText(video(), 12, 19, 5), "xxxxx");
}

struct TitleCase {
  std::string title;
  std::string topLine;  // from the corner, interior width 10
};

// The title is drawn in brackets straight after the corner, and is left out whole rather than cut
// when its length plus 2 is not below the interior width. Columns 11-20 give that width of 10.
TEST_F(DrawBoxTest, TitleShownOnlyWhenItsBracketsFitInsideTheWidth) {
  const std::string bar(10, '\xC4');
  const TitleCase cases[] = {
      {"", "\xDA" + bar + "\xBF"},
      {"Help", "\xDA[Help]\xC4\xC4\xC4\xC4\xBF"},
      {"ABCDEFG", "\xDA[ABCDEFG]\xC4\xBF"},  // 7 + 2 < 10
      {"ABCDEFGH", "\xDA" + bar + "\xBF"},   // 8 + 2 is not below 10
      {"ABCDEFGHIJKL", "\xDA" + bar + "\xBF"},
  };
  for (const auto& c : cases) {
    tk.DrawBox(11, 5, 20, 6, c.title, 1, false, 7, 0);
    EXPECT_EQ(rowText(video(), 4, 10, 12), c.topLine) << "title \"" << c.title << "\"";
  }
}

TEST_F(DrawBoxTest, PlainBoxIsDrawnAtOnceOnTheGivenPage) {
  // With the growth flag false the box is written in one go, so no step is presented. The last
  // argument is the page, and page 0 must stay untouched.
  tk.DrawBox(10, 5, 20, 8, "", 2, false, 7, 0, 1);
  EXPECT_EQ(host.presentSteps(), 0);
  EXPECT_EQ(video().character(4, 9, 1), 0xC9);
  EXPECT_EQ(video().character(4, 9, 0), 0x00);
}

// The interior of the one box on the screen at each shown step, found from
// its top-left and bottom-right corners.
struct Rect {
  int left, top, right, bottom;
  // Lets a recorded vector of steps be compared with the expected one in a single EXPECT_EQ.
  bool operator==(const Rect&) const = default;
};

// Lets gtest print a rectangle as columns and rows when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "columns " << r.left << "-" << r.right << " rows " << r.top << "-" << r.bottom;
}

// A host that measures the box from video memory each time a growth step is presented, so the
// tests check what was on the screen at that moment. It still calls the base presentStep, since
// the tests also read the base's presentSteps().
class StepRecordingHost : public platform::SimHost {
 public:
  std::vector<Rect> steps;
  std::vector<bool> titleShown;
  void presentStep(platform::VirtualPc& pc) override {
    platform::SimHost::presentStep(pc);
    Rect r{0, 0, 0, 0};
    int corners = 0;
    for (int row = 1; row <= platform::ScreenRows; ++row)
      for (int col = 1; col <= platform::ScreenCols; ++col) {
        // The corner bytes searched for are those of the double frame, so growth tests must draw
        // with style 2. The interior lies one cell inside each corner.
        if (pc.video().character(row, col) == 0xC9) r.left = col + 1, r.top = row + 1, ++corners;
        if (pc.video().character(row, col) == 0xBC) r.right = col - 1, r.bottom = row - 1, ++corners;
      }
    // Two corners mean that each step has fully covered the smaller box before it; a leftover
    // corner would raise the count.
    EXPECT_EQ(corners, 2) << "one box on the screen";
    steps.push_back(r);
    // A shown title puts its bracket in the top frame row, right after the corner.
    titleShown.push_back(pc.video().character(r.top - 1, r.left) == '[');
  }
};

using GrowthTest = ToolkitOn<StepRecordingHost>;

// Growth starts from the centre, columns 40-41 and row 15, so the first step is 37-44 by 14-16.
// Each edge stops at its final place: the rows are done at step six, while the left edge goes 19,
// 16, 15.
TEST_F(GrowthTest, WideWindowGrowsThreeColumnsAndOneRowPerStep) {
  tk.DrawBox(15, 9, 66, 21, "", 2, true, 15, 1);
  const std::vector<Rect> expected = {
      {37, 14, 44, 16}, {34, 13, 47, 17}, {31, 12, 50, 18}, {28, 11, 53, 19}, {25, 10, 56, 20},
      {22, 9, 59, 21},  {19, 9, 62, 21},  {16, 9, 65, 21},  {15, 9, 66, 21},
  };
  EXPECT_EQ(host.steps, expected);
  EXPECT_EQ(host.presentSteps(), 9);
}

// The title is tested against the width of the current step, not the final one: 20 + 2 is not
// below 20 at the third step but is below 26 at the fourth.
TEST_F(GrowthTest, TitleAppearsOnceTheGrowingBoxIsWideEnough) {
  tk.DrawBox(15, 9, 66, 21, "Twenty characters...", 2, true, 15, 1);
  // Widths 8, 14, 20, 26, ...: the title needs more than 22.
  EXPECT_EQ(host.titleShown, (std::vector<bool>{false, false, false, true, true, true, true, true, true}));
  EXPECT_EQ(rowText(video(), 8, 15, 22), "[Twenty characters...]");
}

struct GrowthCase {
  const char* what;
  Rect window;
  std::vector<Rect> steps;
};

TEST_F(GrowthTest, NarrowFlatOddAndTinyWindows) {
  // Columns 10-19 have two centre columns, 14 and 15, so the first step is 11-18; columns 10-20
  // have one, 15, which gives 12-18. A direction already at full size stays put while the other
  // grows.
  const GrowthCase cases[] = {
      {"one column: only the height grows", {40, 5, 40, 9}, {{40, 6, 40, 8}, {40, 5, 40, 9}}},
      {"one row: only the width grows",
       {10, 12, 30, 12},
       {{17, 12, 23, 12}, {14, 12, 26, 12}, {11, 12, 29, 12}, {10, 12, 30, 12}}},
      {"odd width difference: two centre columns", {10, 5, 19, 5}, {{11, 5, 18, 5}, {10, 5, 19, 5}}},
      {"even width difference: one centre column", {10, 5, 20, 5}, {{12, 5, 18, 5}, {10, 5, 20, 5}}},
      {"a single cell is drawn once", {30, 7, 30, 7}, {{30, 7, 30, 7}}},
  };
  for (const auto& c : cases) {
    // The host lives through all the cases, so the steps of the previous one must go first.
    host.steps.clear();
    // Without a fresh screen the previous case's box would add its corners to the count.
    fillScreen();
    tk.DrawBox(c.window.left, c.window.top, c.window.right, c.window.bottom, "", 2, true, 7, 0);
    EXPECT_EQ(host.steps, c.steps) << c.what;
  }
}

using DrawShadowTest = ToolkitTest;

// The frame covers rows 11-14 and columns 18-62. Moved, it covers rows 12-15 and columns 20-64,
// which leaves columns 63-64 beside the frame and the whole of row 15 below it.
TEST_F(DrawShadowTest, FrameMovedDownOneAndRightTwoMinusTheFrame) {
  fillScreen('x', 0x1F);
  // Interior rows 12-13, columns 19-61.
  tk.DrawShadow(12, 15, 20, 63);
  for (int row = 12; row <= 14; ++row) {
    EXPECT_EQ(rowText(video(), row, 62, 4), "x  x") << "row " << row;
    EXPECT_TRUE(testkit::runHasAttribute(video(), row, 63, 2, 0x00));
  }
  EXPECT_EQ(rowText(video(), 11, 62, 4), "xxxx");
  // Columns 19 and 65 bound the 45 shadow cells of the bottom row and must keep their x.
  EXPECT_EQ(rowText(video(), 15, 19, 47), "x" + std::string(45, ' ') + "x");
  EXPECT_TRUE(testkit::runHasAttribute(video(), 15, 20, 45, 0x00));
  EXPECT_EQ(video().attribute(15, 19), 0x1F);
  EXPECT_EQ(rowText(video(), 16, 19, 47), std::string(47, 'x'));
}

struct FrameStyleCase {
  int style;
  uint8_t topLeft, topRight, bottomLeft, bottomRight, across, down;
};

using DrawFrameTest = ToolkitTest;

// Styles 3 and 4 are swapped against DrawBox, so a style number must not be passed from one to the
// other. The values 32 and 0xB1 are themselves the character drawn on every side.
TEST_F(DrawFrameTest, EveryStyleNumberedItsOwnWay) {
  const FrameStyleCase cases[] = {
      {1, 0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3},
      {2, 0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA},
      {3, 0xD5, 0xB8, 0xD4, 0xBE, 0xCD, 0xB3},
      {4, 0xD6, 0xB7, 0xD3, 0xBD, 0xC4, 0xBA},
      {32, ' ', ' ', ' ', ' ', ' ', ' '},
      {0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("style " + std::to_string(c.style));
    fillScreen('x');
    // The corners are row before column and lie on the frame itself, whereas DrawBox takes columns
    // first and the interior. The first argument, 0 here, turns filling off.
    tk.DrawFrame(0, c.style, 0x4E, 0, 3, 5, 6, 9);
    const std::string across(3, char(c.across));
    EXPECT_EQ(rowText(video(), 3, 4, 7), "x" + std::string{char(c.topLeft)} + across + char(c.topRight) + "x");
    for (int row = 4; row <= 5; ++row)
      EXPECT_EQ(rowText(video(), row, 4, 7), "x" + std::string{char(c.down)} + "xxx" + char(c.down) + "x");
    EXPECT_EQ(rowText(video(), 6, 4, 7),
              "x" + std::string{char(c.bottomLeft)} + across + char(c.bottomRight) + "x");
    EXPECT_EQ(rowText(video(), 2, 4, 7), "xxxxxxx");
    EXPECT_EQ(rowText(video(), 7, 4, 7), "xxxxxxx");
    EXPECT_TRUE(testkit::runHasAttribute(video(), 3, 5, 5, 0x4E));
    EXPECT_EQ(video().attribute(4, 6), 0x07) << "the inside keeps its cells without fill";
  }
}

TEST_F(DrawFrameTest, FillClearsTheInsideAndSwappedCornersGiveTheSameFrame) {
  fillScreen('x');
  // The bottom-right corner comes first here, yet the frame must still span rows 3-6 and columns
  // 5-9.
  tk.DrawFrame(1, 1, 0x4E, 0, 6, 9, 3, 5);
  EXPECT_EQ(rowText(video(), 3, 5, 5), "\xDA\xC4\xC4\xC4\xBF");
  EXPECT_EQ(rowText(video(), 4, 5, 5), "\xB3   \xB3");
  EXPECT_EQ(rowText(video(), 5, 5, 5), "\xB3   \xB3");
  EXPECT_EQ(rowText(video(), 6, 5, 5), "\xC0\xC4\xC4\xC4\xD9");
  // Filling sets the attribute as well as the blanks, so the run of five crosses the inside from
  // side to side.
  EXPECT_TRUE(testkit::runHasAttribute(video(), 4, 5, 5, 0x4E));
}

TEST_F(DrawFrameTest, WritesOnTheGivenPageOnly) {
  tk.DrawFrame(1, 2, 0x1F, 2, 1, 1, 3, 3);
  EXPECT_EQ(video().character(1, 1, 2), 0xC9);
  EXPECT_EQ(video().character(3, 3, 2), 0xBC);
  EXPECT_EQ(video().character(1, 1, 0), 0x00);
}

}  // namespace
}  // namespace toolkit_test

// The right-click menu of the Alt-key functions.
#include <gtest/gtest.h>

#include "shell_run.h"

using testkit::ShellRun;

namespace {

const std::string kMenuTitle = "( Alt Key Mouse Menu! )";

// Looks only at the title's 23 cells on row 8, so it tells what is on the screen and not what the
// shell's state says.
bool menuShown(const ShellRun& s) { return s.row(8, 30, 23) == kMenuTitle; }

// With option 1 present, a "1" that leaked out of the popup would launch it and show up in
// doit.bat.
void writeOneOption(ShellRun& s) { s.writeMenu({{"One", {"run one"}, "First", ""}}); }

TEST(MouseMenu, RightClickOpensItWithTheClockRunningAndAnotherClosesIt) {
  ShellRun s(1993, 3, 7, 12, 0, 0);
  writeOneOption(s);
  std::vector<std::string> before;
  // Taken before the click, so that closing the popup can be compared with the untouched menu.
  s.host.at(0.8).call([&](platform::VirtualPc& pc) { before = testkit::screenLines(pc.video()); });
  s.host.at(1).click(3, 3, platform::button::Right);
  s.host.at(1.5).call([&](platform::VirtualPc& pc) {
    ASSERT_TRUE(menuShown(s)) << s.dump();
    EXPECT_EQ(s.row(18, 31, 20), "( Escape to Return )");
    const auto& texts = s.shell().state.MouseMenuTexts;
    for (int line = 1; line <= 7; ++line) EXPECT_EQ(s.row(line + 9, 25, static_cast<int>(texts[line - 1].size())), texts[line - 1]);
    EXPECT_EQ(s.row(10, 25, 33), "Alt A: Show auto execute schedule");
    EXPECT_EQ(s.row(16, 25, 6), "Cancel");
    // Every line must have the plain popup colour, since no line is marked as the current one.
    const uint8_t popup = s.shell().colours.attribute(shell::PopupColours);
    for (int line = 1; line <= 7; ++line)
      EXPECT_TRUE(testkit::runHasAttribute(pc.video(), line + 9, 25, 6, popup)) << "no highlight, line " << line;
    for (auto [row, col] : {std::pair{9, 62}, {18, 63}, {19, 23}, {19, 63}})
      EXPECT_EQ(s.attr(row, col), 0x00) << "shadow at " << row << "," << col;
  });
  // The clock was started at 12:00:00, so three full seconds must have been drawn while the popup
  // was open.
  s.host.at(3.5).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(menuShown(s));
    EXPECT_EQ(s.row(24, 66, 8), "12:00:03");
  });
  // Row 12 is a line of the popup. A right click there still closes it and chooses nothing.
  s.host.at(4).click(12, 40, platform::button::Right);
  s.host.at(4.8).call([&](platform::VirtualPc& pc) {
    std::vector<std::string> after = testkit::screenLines(pc.video());
    // The clock's row 24 differs by now and is not compared.
    for (int r = 1; r <= 23; ++r) EXPECT_EQ(after[r - 1], before[r - 1]) << "row " << r;
  });
  EXPECT_EQ(s.run(), -1);
}

// The PC timer ticks about 18.2 times a second, so five ticks are roughly 0.27 s. A button held
// for 0.1 s is up by then, one held for 0.4 s is not.
TEST(MouseMenu, RightButtonStillHeldFiveTicksAfterOpeningClosesIt) {
  struct Case { double held; bool open; };
  for (const Case c : {Case{0.1, true}, Case{0.4, false}}) {
    ShellRun s;
    writeOneOption(s);
    // Press and release are separate steps here, because the time between them is what is tested.
    s.host.at(1).mouseTo(3, 3).buttons(platform::button::Right);
    s.host.at(1 + c.held).buttons(0);
    s.host.at(2.5).call([&](platform::VirtualPc&) { EXPECT_EQ(menuShown(s), c.open) << c.held; });
    EXPECT_EQ(s.run(), -1);
  }
}

// Enter takes the first line although nothing is highlighted. The popup swallows "x" and "1", so
// neither the help nor option 1 follows.
TEST(MouseMenu, EnterChoosesTheFirstLineAndOtherKeysDoNothing) {
  ShellRun s;
  writeOneOption(s);
  s.host.at(1).click(3, 3, platform::button::Right);
  s.host.at(1.5).type("x1");
  s.host.at(2).call([&](platform::VirtualPc&) { EXPECT_TRUE(menuShown(s)); });
  s.host.at(2.5).type("\r");
  s.host.at(3).call([&](platform::VirtualPc&) {
    EXPECT_EQ(s.shell().mouseMenu.MouseMenuChoice, 1);
    EXPECT_EQ(s.row(7, 30, 25), "( Scheduled Operations! )") << s.dump();
  });
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.dir.read("doit.bat"), "") << "the 1 typed into the menu launched nothing";
}

// Rows 10 to 15 are choices 1 to 6. Columns 24 and 60 are the outermost cells that count; the next
// test clicks one cell beyond each.
TEST(MouseMenu, LeftClicksOnItsLinesRunTheirFunction) {
  struct Case { int row, col, choice; std::string title; int titleRow, titleCol; };
  const Case cases[] = {
      {10, 30, 1, "( Scheduled Operations! )", 7, 30},
      {11, 24, 2, "( Blank Screen Options! )", 10, 29},
      {12, 40, 3, "( Date and Time Entry )", 11, 30},
      {13, 60, 4, "( Macro Key Definitions! )", 7, 29},
      {14, 40, 5, "( System Statistics! )", 8, 31},
      {15, 30, 6, "File to View: [*.*", 13, 19},  // the viewer's prompt
  };
  for (const Case& c : cases) {
    ShellRun s;
    writeOneOption(s);
    s.host.at(1).click(3, 3, platform::button::Right);
    s.host.at(1.5).click(c.row, c.col);
    s.host.at(2.5).call([&](platform::VirtualPc&) {
      // The popup must be gone once the function has drawn its own window.
      EXPECT_FALSE(menuShown(s)) << c.row;
      EXPECT_EQ(s.shell().mouseMenu.MouseMenuChoice, c.choice);
      EXPECT_EQ(s.row(c.titleRow, c.titleCol, static_cast<int>(c.title.size())), c.title) << s.dump();
    });
    EXPECT_EQ(s.run(), -1);
  }
}

// Row 16 is the Cancel line. The other four clicks are each one cell outside the lines, above,
// below, left and right, and must leave the popup open.
TEST(MouseMenu, CancelRestoresTheMenuAndClicksBesideTheLinesDoNothing) {
  struct Case { int row, col; bool staysOpen; };
  const Case cases[] = {{16, 40, false}, {9, 30, true}, {17, 30, true}, {12, 23, true}, {12, 61, true}};
  for (const Case& c : cases) {
    ShellRun s;
    writeOneOption(s);
    std::vector<std::string> before;
    s.host.at(0.8).call([&](platform::VirtualPc& pc) { before = testkit::screenLines(pc.video()); });
    s.host.at(1).click(3, 3, platform::button::Right);
    s.host.at(1.5).click(c.row, c.col);
    s.host.at(2.5).call([&](platform::VirtualPc& pc) {
      EXPECT_EQ(menuShown(s), c.staysOpen) << c.row << "," << c.col;
      // With the popup still up, the screen can't match the earlier picture.
      if (c.staysOpen) return;
      std::vector<std::string> after = testkit::screenLines(pc.video());
      for (int r = 1; r <= 23; ++r) EXPECT_EQ(after[r - 1], before[r - 1]) << "row " << r;
    });
    EXPECT_EQ(s.run(), -1);
  }
}

}  // namespace

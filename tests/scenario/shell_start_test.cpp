// Start-up: settings, colours, the menu screen as the shell first draws it.
#include <gtest/gtest.h>

#include "shell_run.h"

using testkit::crlfLines;
using testkit::crlfSplit;
using testkit::MenuOption;
using testkit::ShellRun;

namespace {

// The fields are title, commands, description and password. Only the first option has a
// description, which the layout test looks for on row 23.
std::vector<MenuOption> threeOptions() {
  return {{"Word processor", {"cd \\wp", "wp"}, "Letters and reports", ""},
          {"Spreadsheet", {"calc"}, "", ""},
          {"Games", {"games"}, "", ""}};
}

TEST(ShellStart, WithoutParamMenTheDefaultsAreWrittenBackAsEighteenLines) {
  ShellRun s;
  s.writeMenu(threeOptions());
  // The key launches Spreadsheet, so the run ends by itself and the file can be read afterwards.
  s.host.at(1).type("2");
  EXPECT_EQ(s.run(), 0);
  std::vector<std::string> lines = crlfSplit(s.dir.read("param.men"));
  // ASSERT, because the indexes below go up to 17 and would run past a shorter file.
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "MENU");
  EXPECT_EQ(lines[3], "Exploding");
  EXPECT_EQ(lines[12], "300");
  EXPECT_EQ(lines[15], "Message");
  EXPECT_EQ(lines[16], "No");
  EXPECT_EQ(lines[17], "No");
}

TEST(ShellStart, QuotedMenuNameIsUnquotedButTheBannerKeepsItsQuotes) {
  ShellRun s;
  s.writeMenu(threeOptions(), {}, "WORK");
  s.dir.write("param.men", crlfLines({"\"WORK\"", "\"Hello\""}));
  // No key is scripted, so the run can end only by its time limit.
  s.run();
  EXPECT_TRUE(s.timedOut);
  EXPECT_EQ(s.shell().menus.MenuFileName, "WORK.MNU");
  EXPECT_NE(s.row(4).find("\"Hello\""), std::string::npos) << s.dump();
  // The title shows that WORK.MNU was really loaded and not merely named.
  EXPECT_EQ(s.row(7, 17, 14), "Word processor");
}

TEST(ShellStart, BlankDelayBelowSixtyOrWithoutDigitsBecomesSixty) {
  // One value is a number that is too low, one has no digits, and one is empty. They all end up as
  // 60.
  for (const char* delay : {"45", "soon", ""}) {
    ShellRun s;
    s.writeMenu(threeOptions());
    std::vector<std::string> param(18, "");
    param[0] = "MENU";
    param[12] = delay;
    s.dir.write("param.men", crlfLines(param));
    s.host.at(1).type("1");
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(s.shell().state.BlankDelaySeconds, 60) << delay;
    // The corrected value also goes back to the file, so the next start reads 60.
    EXPECT_EQ(crlfSplit(s.dir.read("param.men"))[12], "60") << delay;
  }
}

TEST(ShellStart, AFiveLineParamMenLeavesTheRestEmpty) {
  ShellRun s(1993, 3, 7, 13, 5, 9);
  s.writeMenu(threeOptions());
  s.dir.write("param.men", crlfLines({"MENU", "Banner", "LPT1:", "Plain", "None"}));
  // Half a second is enough to draw the screen and too short for the clock to leave 1:05:09.
  s.run(0.5);
  shell::Porticor& p = s.shell();
  for (int n = 6; n <= 18; ++n) EXPECT_EQ(p.settings.line[n - 1], n == 13 ? "60" : "") << n;
  EXPECT_EQ(p.state.BlankKind, "None");
  EXPECT_FALSE(p.state.ExplodingWindows);
  EXPECT_EQ(s.row(24, 16, 10), "03-07-1993");  // an unlisted format shows mm-dd-yyyy
  // 13:05:09 loses twelve hours, and a blank takes the place of the tens digit to keep the text
  // eight wide.
  EXPECT_EQ(s.row(24, 66, 8), " 1:05:09");      // 12-hour clock
}

TEST(ShellStart, ShortColorsMenIsDeletedAndAFourValueFileChangesTwoPairs) {
  {
    // The inner scope ends this shell before the second one is set up.
    ShellRun s;
    s.writeMenu(threeOptions());
    s.dir.write("colors.men", "1,2,3,4,5");
    s.run(0.5);
    EXPECT_FALSE(s.dir.exists("colors.men"));
    // The values of the deleted file are dropped entirely, and the menu keeps its default of 0x1E.
    EXPECT_EQ(s.shell().colours.attribute(shell::MenuColours), 0x1E);
  }
  ShellRun s;
  s.writeMenu(threeOptions());
  // Each pair is foreground, then background, and the background goes into the high four bits: 12
  // on 0 gives 0x0C, 15 on 4 gives 0x4F. The pairs after the second keep their defaults.
  s.dir.write("colors.men", "12, 0\r\n15, 4\r\n");
  s.run(0.5);
  const shell::ColourTable& c = s.shell().colours;
  EXPECT_EQ(c.attribute(shell::MenuColours), 0x0C);
  EXPECT_EQ(c.attribute(shell::KeyLabelColours), 0x4F);
  EXPECT_EQ(c.attribute(shell::HighlightColours), 0x71);
  EXPECT_EQ(c.attribute(shell::DateEntryColours), 0x2E);
  EXPECT_EQ(s.attr(1, 8), 0x0C);
}

TEST(ShellStart, MonochromeDisplayUsesTheMonochromePalette) {
  ShellRun s;
  s.writeMenu(threeOptions());
  // The mode must be set before run(), since the palette is chosen at start-up.
  s.pc().setDisplayMode(7);
  s.run(0.5);
  EXPECT_EQ(s.attr(7, 17), 0x70);  // highlighted option: black on white
  EXPECT_EQ(s.attr(9, 17), 0x07);  // other titles: white on black
  // A character cell of the monochrome adapter is 14 scan lines high, counted from 0, so a full
  // block ends at 13.
  EXPECT_EQ(s.shell().state.FullBlockCursor.end, 13);
}

TEST(ShellStart, MenuScreenLayout) {
  ShellRun s;
  s.writeMenu(threeOptions());
  s.run(0.5);
  EXPECT_EQ(s.row(1, 8, 3), "\xC9\xCD\xCD");
  EXPECT_EQ(s.row(1, 75, 1), "\xBB");
  // The banner frame spans columns 8 to 75 and the menu frame columns 9 to 74. Below the banner's
  // corners the two meet in downward junctions one column further in.
  EXPECT_EQ(s.row(5, 8, 2), "\xC8\xCB");
  EXPECT_EQ(s.row(5, 74, 2), "\xCB\xBC");
  EXPECT_EQ(s.row(2, 35, 12), "Porticor 4.7");
  EXPECT_EQ(s.row(24, 9, 1), "\xC8");
  EXPECT_EQ(s.row(24, 74, 1), "\xBC");
  EXPECT_EQ(s.row(7, 13, 3), " 1 ");
  EXPECT_EQ(s.row(21, 45, 3), " H ");
  EXPECT_EQ(s.attr(7, 13), 0x4F);
  EXPECT_EQ(s.attr(7, 17), 0x71);  // highlighted title
  EXPECT_EQ(s.attr(9, 17), 0x1E);
  // The first option is highlighted at the start, so its description stands here, centred in 56
  // columns.
  EXPECT_EQ(s.row(23, 15, 56), toolkit::CentreText("Letters and reports"));
  EXPECT_EQ(s.row(24, 10, 6), "Date: ");
  EXPECT_EQ(s.row(24, 60, 6), "Time: ");
  EXPECT_EQ(s.attr(24, 10), 0x60);  // a background above 7 keeps its low three bits
  EXPECT_EQ(s.attr(25, 1), 0x07);
  EXPECT_EQ(s.attr(1, 1), 0x07);
}

TEST(ShellStart, ClockHiddenLeavesAPlainBottomBorder) {
  ShellRun s;
  s.writeMenu(threeOptions());
  std::vector<std::string> param(18, "");
  param[0] = "MENU";
  param[5] = "No";
  s.dir.write("param.men", crlfLines(param));
  s.run(0.5);
  // Two corners and 64 line characters fill columns 9 to 74, with no gap where the date and time
  // would stand.
  EXPECT_EQ(s.row(24, 9, 66), "\xC8" + std::string(64, '\xCD') + "\xBC");
}

}  // namespace

// The main loop: key dispatch, clicks, the highlight, the clock.
#include <gtest/gtest.h>

#include "shell_run.h"

using testkit::crlfLines;
using testkit::crlfSplit;
using testkit::MenuOption;
using testkit::ShellRun;

namespace {

// The two blanks after "Key!" are part of the drawn text. The title is 43 characters long, and
// helpShown compares exactly that many cells.
const std::string kHelpTitle = "( Invalid Key!  These are the valid keys: )";

// Each option holds a title, its command lines, a description and a password. The descriptions are
// filled in because the highlight test reads them back from row 23. A blank third title leaves the
// record in the file, so slot 3 exists but has no name.
std::vector<MenuOption> threeOptions(const std::string& third = "Three") {
  return {{"One", {"echo one"}, "First", ""}, {"Two", {"echo two"}, "Second", ""},
          {third, {"echo three"}, "Third", ""}};
}

// Compares the cells from column 20 to 62 of row 8 as they are at the moment of the call. It can
// therefore be used from a timed step as well as after the run.
bool helpShown(const ShellRun& s) { return s.row(8, 20, static_cast<int>(kHelpTitle.size())) == kHelpTitle; }

TEST(MainLoop, KeysWithoutAnOptionOpenTheHelpAndAnyKeyClosesIt) {
  struct Case { const char* name; platform::KeyStroke key; };
  const Case cases[] = {
      {"Esc", {platform::scan::Esc, 0, 0}},  {"9", platform::strokeForCharacter('9')},
      {"I", platform::strokeForCharacter('I')}, {"space", platform::strokeForCharacter(' ')},
      {"Home", {platform::scan::Home, 0, 0}}, {"5", platform::strokeForCharacter('5')},
      {"C", platform::strokeForCharacter('C')}, {"c", platform::strokeForCharacter('c')},
      {"0", platform::strokeForCharacter('0')},
  };
  // Each key gets a shell of its own, so a help window left open by one case can't hide the
  // failure of the next.
  for (const Case& c : cases) {
    ShellRun s;
    s.writeMenu(threeOptions());
    std::vector<std::string> before;
    // The screen is saved a tenth of a second before the key, as the reference for the closed
    // help.
    s.host.at(1).call([&](platform::VirtualPc& pc) { before = testkit::screenLines(pc.video()); });
    s.host.at(1.1).key(c.key);
    s.host.at(2).call([&](platform::VirtualPc&) {
      EXPECT_TRUE(helpShown(s)) << c.name << "\n" << s.dump();
      EXPECT_EQ(s.row(10, 19, 43), "1-8,A-H: runs menu option, if one is listed");
      EXPECT_EQ(s.row(20, 19, 19), "Alt-V: views a file");
      EXPECT_EQ(s.attr(22, 68), 0x00);  // shadow
      EXPECT_EQ(s.attr(23, 16), 0x00);
    });
    // "x" is no option key either. If the help passed it on after closing, the help would open
    // again and the comparison at 3 s would fail.
    s.host.at(2.5).type("x");
    s.host.at(3).call([&](platform::VirtualPc& pc) {
      std::vector<std::string> after = testkit::screenLines(pc.video());
      // Row 24 is left out because its clock has moved on since the first picture.
      for (int r = 1; r <= 23; ++r) EXPECT_EQ(after[r - 1], before[r - 1]) << c.name << " row " << r;
    });
    EXPECT_EQ(s.run(), -1) << c.name;
  }
}

// Digits cover options 1 to 8, so "A" is option 9 and "B" option 10. Ten options make "B" the last
// one that is listed.
TEST(MainLoop, LettersLaunchOptionsNineToSixteenInEitherCase) {
  for (const char* key : {"b", "B"}) {
    ShellRun s;
    std::vector<MenuOption> options;
    for (int k = 1; k <= 10; ++k) options.push_back({"Option " + std::to_string(k), {"run " + std::to_string(k)}, "", ""});
    s.writeMenu(options);
    s.host.at(1).type(key);
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(crlfSplit(s.dir.read("doit.bat"))[1], "run 10") << key;
  }
}

// The record count includes slot 3, so this shows that the title is tested as well as the number.
TEST(MainLoop, AnOptionWithABlankTitleOpensTheHelp) {
  ShellRun s;
  s.writeMenu(threeOptions(""));
  s.host.at(1).type("3");
  EXPECT_EQ(s.run(), -1);
  EXPECT_TRUE(helpShown(s));
}

// The highlight starts on option 1. Down moves it to 2, which Enter launches. Up wraps from 1 to
// 3, whose blank title makes Enter open the help instead.
TEST(MainLoop, EnterLaunchesTheHighlightedOptionOrShowsHelpOnAnEmptySlot) {
  {
    ShellRun s;
    s.writeMenu(threeOptions());
    s.host.at(1).press(platform::scan::Down).at(1.2).type("\r");
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(crlfSplit(s.dir.read("doit.bat"))[1], "echo two");
  }
  ShellRun s;
  s.writeMenu(threeOptions(""));
  s.host.at(1).press(platform::scan::Up).at(1.2).type("\r");
  EXPECT_EQ(s.run(), -1);
  EXPECT_TRUE(helpShown(s));
}

// Right moves eight options on, so Down and Right go 1, 2, 10 and end on the last option. Three
// times Down goes 1, 2, 3 and wraps to 1.
TEST(MainLoop, HighlightMovesWithThreeOptions) {
  struct Case { std::vector<uint8_t> keys; int expected; };
  const Case cases[] = {
      {{platform::scan::Down, platform::scan::Right}, 3},  // 10 lowered to 3
      {{platform::scan::Down, platform::scan::Down, platform::scan::Down}, 1},
      {{platform::scan::Up}, 3},
      {{platform::scan::Left}, 3},
  };
  for (const Case& c : cases) {
    ShellRun s;
    s.writeMenu(threeOptions());
    s.host.at(1);
    for (uint8_t k : c.keys) s.host.after(0.1).press(k);
    // The half second counts from the last scripted key, which leaves time for its redraw before
    // the checks.
    s.run(0.5);
    EXPECT_EQ(s.shell().screen.HighlightedOption, c.expected);
    // Options stand on every second row: option 1 on row 7, option 3 on 5 + 2 * 3 = 11. Attribute
    // 0x71 marks the highlighted one.
    EXPECT_EQ(s.attr(5 + 2 * c.expected, 17), 0x71);
    EXPECT_EQ(s.row(23, 15, 56), toolkit::CentreText(c.expected == 1 ? "First" : c.expected == 2 ? "Second" : "Third"));
  }
}

TEST(MainLoop, ClicksOnOptionsLaunchAndOtherCellsDoNothing) {
  {
    ShellRun s;
    s.writeMenu(threeOptions());
    s.host.at(1).click(9, 20);  // option 2
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(crlfSplit(s.dir.read("doit.bat"))[1], "echo two");
  }
  // Row 8 lies between options 1 and 2, column 43 of row 7 is beside option 1, and (11, 50) is
  // where an eleventh option would stand.
  for (auto cell : {std::pair{8, 20}, std::pair{7, 43}, std::pair{11, 50}}) {
    ShellRun s;
    s.writeMenu(threeOptions());
    s.host.at(1).click(cell.first, cell.second);
    EXPECT_EQ(s.run(), -1) << cell.first << "," << cell.second;
    EXPECT_FALSE(helpShown(s));
    EXPECT_EQ(s.dir.read("doit.bat"), "");
  }
}

// The hour is padded with a blank, not a zero. The 12-hour form takes 12 from hours above 12, so
// 23 gives 11, while noon stays 12 and half past midnight stays 0:30.
TEST(MainLoop, ClockTexts) {
  struct Case { int h, m, sec; const char* format; const char* text; };
  const Case cases[] = {
      {13, 5, 9, "24 hr.", "13:05:09"}, {13, 5, 9, "12 hr.", " 1:05:09"},
      {0, 30, 0, "24 hr.", " 0:30:00"}, {0, 30, 0, "12 hr.", " 0:30:00"},
      {23, 59, 59, "12 hr.", "11:59:59"}, {12, 0, 0, "12 hr.", "12:00:00"},
      {9, 15, 0, "24 hr.", " 9:15:00"},
  };
  for (const Case& c : cases) {
    ShellRun s(1993, 3, 7, c.h, c.m, c.sec);
    s.writeMenu(threeOptions());
    // Index 0 holds the menu name and index 7 the clock format; the other lines stay blank.
    std::vector<std::string> param(18, "");
    param[0] = "MENU";
    param[7] = c.format;
    s.dir.write("param.men", crlfLines(param));
    // The run ends inside the first second, so the clock still shows the starting time.
    s.run(0.5);
    EXPECT_EQ(s.row(24, 66, 8), c.text) << c.h << ":" << c.m << " " << c.format;
  }
}

// A format that begins with the day puts the day first. The others here give month, day, year,
// even the one that begins with the year, which lends only its dash.
TEST(MainLoop, DateFormats) {
  struct Case { const char* format; const char* text; };
  const Case cases[] = {{"DD/MM/YYYY", "07/03/1993"}, {"MM/DD/YYYY", "03/07/1993"},
                        {"DD.MM.YYYY", "07.03.1993"}, {"DD MM YYYY", "07 03 1993"},
                        {"YYYY-MM-DD", "03-07-1993"}};
  for (const Case& c : cases) {
    ShellRun s(1993, 3, 7);
    s.writeMenu(threeOptions());
    std::vector<std::string> param(18, "");
    param[0] = "MENU";
    param[6] = c.format;
    s.dir.write("param.men", crlfLines(param));
    s.run(0.5);
    EXPECT_EQ(s.row(24, 16, 10), c.text) << c.format;
  }
}

// Three seconds after 23:59:58 it is 00:00:01 on the 8th. Without param.men the date is drawn
// month first, with slashes.
TEST(MainLoop, TheDateIsRedrawnWhenTheDayChanges) {
  ShellRun s(1993, 3, 7, 23, 59, 58);
  s.writeMenu(threeOptions());
  s.run(3);
  EXPECT_EQ(s.row(24, 16, 10), "03/08/1993");
}

// A plain "C" opens the help in a menu of three options, so a closed help means that the key never
// reached the dispatch.
TEST(MainLoop, CtrlCIsSwallowedByTheFilter) {
  ShellRun s;
  s.writeMenu(threeOptions());
  s.host.at(1).key({platform::scan::C, platform::mod::Ctrl, 0});
  s.run(0.5);
  EXPECT_FALSE(helpShown(s));
}

}  // namespace

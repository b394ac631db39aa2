// The function-key macros: macro.men, playback from the main loop, the
// Alt-M view; and the one-line prompt box.
#include <gtest/gtest.h>

#include "shell_run.h"

using testkit::crlfSplit;
using testkit::MenuOption;
using testkit::ShellRun;
namespace scan = platform::scan;

namespace {

std::vector<MenuOption> threeOptions() {
  return {{"One", {"echo one"}, "", ""}, {"Two", {"echo two"}, "", ""}, {"Three", {"echo three"}, "", ""}};
}

const std::string kViewTitle = "( Macro Key Definitions! )";
// The view is known by its title, which stands on row 7 from column 29.
bool viewShown(const ShellRun& s) { return s.row(7, 29, static_cast<int>(kViewTitle.size())) == kViewTitle; }

// Start-up splits macro.men into records of 15 bytes, one for each function key, and keeps two
// forms. MacroRecords is what the view shows: a short last record is filled up with blanks, and a
// blank one becomes empty. MacroTexts is what gets typed: trailing blanks and NULs are cut, and !
// becomes a carriage return.
TEST(Macros, RecordsAreReadAsTypedAndAsShown) {
  struct Case {
    const char* what;
    std::string bytes;  // the whole of macro.men
    std::array<std::string, 3> typed, shown;  // F1-F3
  };
  const std::string blank15(15, ' ');
  // In the second case two blanks, x and 12 NULs fill the 15 bytes of F1, so the ! begins the
  // record of F2. In the last, 16 bytes give F1 a blank record and F2 a single q, shown with 14
  // blanks after it.
  const Case cases[] = {
      {"a carriage return mark", testkit::macroFile({"cd \\util!"}),
       {"cd \\util\r", "", ""}, {"cd \\util!      ", "", ""}},
      {"leading blanks stay, NULs trail", std::string("  x") + std::string(12, '\0') + "!" + std::string(14, ' '),
       {"  x", "\r", ""}, {std::string("  x") + std::string(12, '\0'), "!" + std::string(14, ' '), ""}},
      {"a blank record is no macro", blank15 + "ab" + std::string(13, ' '),
       {"", "ab", ""}, {"", "ab" + std::string(13, ' '), ""}},
      {"a file ending inside a record", blank15 + "q", {"", "q", ""}, {"", "q" + std::string(14, ' '), ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellRun s;
    s.writeMenu(threeOptions());
    s.dir.write("macro.men", c.bytes);
    s.run(0.5);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(s.shell().macros.MacroTexts[k], c.typed[k]) << "F" << k + 1;
      EXPECT_EQ(s.shell().macros.MacroRecords[k], c.shown[k]) << "F" << k + 1;
    }
  }
}

TEST(Macros, AShortFileLeavesTheLaterKeysEmptyAndNoFileLeavesAll) {
  ShellRun s;
  s.writeMenu(threeOptions());
  // 60 bytes are four records of 15, so F4, at index 3, is the last key with a macro although the
  // list names six.
  s.dir.write("macro.men", testkit::macroFile({"f1", "f2", "f3", "f4", "f5", "f6"}).substr(0, 60));
  s.run(0.5);
  EXPECT_EQ(s.shell().macros.MacroTexts[3], "f4");
  for (int k = 4; k < 10; ++k) EXPECT_EQ(s.shell().macros.MacroTexts[k], "") << "F" << k + 1;

  ShellRun none;
  none.writeMenu(threeOptions());
  none.run(0.5);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(none.shell().macros.MacroRecords[k], "");
}

TEST(Macros, AMacroHoldingAnOptionKeyLaunchesIt) {
  ShellRun s;
  s.writeMenu(threeOptions());
  s.dir.write("macro.men", testkit::macroFile({"", "", "", "", "", "", "3"}));
  // The function keys F1 to F10 have consecutive scan codes, so F1 + 6 is F7, the key of the
  // seventh record.
  s.host.at(1).press(scan::F1 + 6);
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(crlfSplit(s.dir.read("doit.bat")), (std::vector<std::string>{"echo off", "echo three"}));
  EXPECT_TRUE(s.shell().addition.MacroTyped);
}

TEST(Macros, AMacroOfACarriageReturnLaunchesTheHighlightedOption) {
  ShellRun s;
  s.writeMenu(threeOptions());
  s.dir.write("macro.men", testkit::macroFile({"", "", "", "", "", "", "", "", "", "!"}));
  // Down moves the highlight from the first option to the second before F10 types its carriage
  // return, so the line after echo off is echo two.
  s.host.at(1).press(scan::Down).at(1.5).press(scan::F10);
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(crlfSplit(s.dir.read("doit.bat"))[1], "echo two");
}

TEST(Macros, AnEmptyMacroKeyChangesNothingAndLeavesTheIdleCountRunning) {
  ShellRun s;
  s.writeMenu(threeOptions());
  s.dir.write("macro.men", testkit::macroFile({"1"}));
  std::vector<std::string> before;
  s.host.at(5.5).call([&](platform::VirtualPc& pc) { before = testkit::screenLines(pc.video()); });
  s.host.at(5.6).press(scan::F1 + 2);
  s.host.at(6.5).call([&](platform::VirtualPc& pc) {
    // Had the key at 5.6 counted as activity, the count would have started again and could not
    // stand at 6 by second 6.5.
    EXPECT_EQ(s.shell().loop.IdleSeconds, 6);
    EXPECT_FALSE(s.shell().addition.MacroTyped);
    EXPECT_EQ(pc.pendingTypeAhead(), "");
    const std::vector<std::string> after = testkit::screenLines(pc.video());
    for (int r = 1; r <= 23; ++r) EXPECT_EQ(after[r - 1], before[r - 1]) << "row " << r;
  });
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.dir.read("doit.bat"), "");
}

TEST(Macros, TheViewListsTheTenRecordsUntilAKeyOrAClick) {
  ShellRun s;
  s.writeMenu(threeOptions());
  s.dir.write("macro.men", testkit::macroFile({"cd \\util!", "", "", "", "", "", "", "", "", "dir /w"}));
  std::vector<std::string> before;
  // Kept for the comparison after the click: closing the view must put back what it covered.
  s.host.at(1).call([&](platform::VirtualPc& pc) { before = testkit::screenLines(pc.video()); });
  s.host.at(1.5).key({scan::M, platform::mod::Alt, 0});
  s.host.at(2).call([&](platform::VirtualPc&) {
    ASSERT_TRUE(viewShown(s)) << s.dump();
    const uint8_t text = s.shell().colours.attribute(shell::HelpTextColours);
    EXPECT_EQ(s.row(9, 28, 28), "Function 1 = cd \\util!      ");
    EXPECT_EQ(s.attr(9, 28), text);
    EXPECT_EQ(s.row(10, 28, 14), "Function 2 =  ");
    EXPECT_EQ(s.row(18, 28, 20), "Function 10 = dir /w");
    EXPECT_EQ(s.row(18, 42, 6), "dir /w");
    EXPECT_EQ(s.row(20, 34, 20), "( Escape to Return )");
    EXPECT_EQ(s.row(7, 22, 1), "\xC9");
    EXPECT_EQ(s.row(20, 62, 1), "\xBC");
    EXPECT_EQ(s.attr(7, 29), s.shell().colours.attribute(shell::HelpColours));
    // The shadow: columns 63-64 on rows 8-20, row 21 from column 24 to 64.
    EXPECT_EQ(s.attr(8, 63), 0x00);
    // The box spans rows 7 to 20 and columns 22 to 62. Its shadow lies two columns to the right
    // and one row down, which gives columns 24 to 64 on row 21; column 23 there must stay out of
    // it.
    EXPECT_EQ(s.attr(20, 64), 0x00);
    EXPECT_EQ(s.attr(21, 24), 0x00);
    EXPECT_EQ(s.attr(21, 64), 0x00);
    EXPECT_NE(s.attr(21, 23), 0x00);
  });
  s.host.at(2.5).click(3, 3);
  s.host.at(3).call([&](platform::VirtualPc& pc) {
    EXPECT_FALSE(viewShown(s));
    const std::vector<std::string> after = testkit::screenLines(pc.video());
    for (int r = 1; r <= 23; ++r) EXPECT_EQ(after[r - 1], before[r - 1]) << "row " << r;
  });
  s.host.at(3.5).key({scan::M, platform::mod::Alt, 0});
  s.host.at(4).call([&](platform::VirtualPc&) { EXPECT_TRUE(viewShown(s)); });
  s.host.at(4.5).type("1");  // any key closes it and is not taken for an option
  s.host.at(5).call([&](platform::VirtualPc&) { EXPECT_FALSE(viewShown(s)); });
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.dir.read("doit.bat"), "");
}

TEST(PromptBox, FileToViewWithWidthThirtyOneStandsAtItsColumns) {
  ShellRun s;
  s.writeMenu(threeOptions());
  s.host.at(1).key({scan::V, platform::mod::Alt, 0});
  s.host.at(1.5).call([&](platform::VirtualPc& pc) {
    // W = 49, L = 17.
    const uint8_t viewer = s.shell().colours.attribute(shell::ViewerColours);
    // Two corners and 51 line characters make 53 columns, 15 to 67. Inside, the label takes
    // columns 19 to 32, the brackets 33 and 65, and the field of 31 characters 34 to 64.
    EXPECT_EQ(s.row(12, 15, 53), "\xC9" + std::string(51, '\xCD') + "\xBB") << s.dump();
    EXPECT_EQ(s.row(14, 15, 53), "\xC8" + std::string(51, '\xCD') + "\xBC");
    EXPECT_EQ(s.row(13, 15, 1), "\xBA");
    EXPECT_EQ(s.row(13, 19, 15), "File to View: [");
    EXPECT_EQ(s.row(13, 33, 1), "[");
    EXPECT_EQ(s.row(13, 34, 31), "*.*" + std::string(28, ' '));
    EXPECT_EQ(s.row(13, 65, 3), "] \xBA");
    EXPECT_EQ(s.attr(13, 19), viewer);
    EXPECT_EQ(s.attr(13, 40), viewer);
    // The shadow takes columns 68 and 69, right of the border, from one row below the top, and row
    // 15 from column 17, two to the right of the box's left edge.
    EXPECT_EQ(s.attr(13, 68), 0x00);
    EXPECT_EQ(s.attr(14, 69), 0x00);
    EXPECT_EQ(s.attr(15, 17), 0x00);
    EXPECT_EQ(s.attr(15, 69), 0x00);
    EXPECT_NE(s.attr(15, 16), 0x00);
    EXPECT_NE(s.attr(12, 68), 0x00);
    EXPECT_EQ(pc.video().cursorRow() + 1, 13);
    EXPECT_EQ(pc.video().cursorCol() + 1, 34);
  });
  // Tab and the arrows do not close it; the editing goes on.
  s.host.at(2).press(scan::Tab).press(scan::Up).press(scan::Down).press(scan::PageDown).type("x");
  s.host.at(2.5).call([&](platform::VirtualPc&) {
    EXPECT_EQ(s.row(13, 19, 14), "File to View: ");
    // The x replaced the * in the field's first column, so after the four keys before it the
    // cursor still stood where the prompt had put it.
    EXPECT_EQ(s.row(13, 34, 3), "x.*");
  });
  s.host.at(3).press(scan::Esc);
  s.host.at(3.5).call([&](platform::VirtualPc&) { EXPECT_NE(s.row(13, 19, 14), "File to View: "); });
  EXPECT_EQ(s.run(), -1);
}

}  // namespace

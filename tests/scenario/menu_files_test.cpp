// The menu data files: sizes, the installer prompt, the "#" switch, the
// sub-menu table.
#include <gtest/gtest.h>

#include "shell_run.h"

using testkit::crlfSplit;
using testkit::MenuOption;
using testkit::ShellRun;
using testkit::SubOption;

namespace {

// Description and password stay blank, so these options launch without a gate.
MenuOption plain(const std::string& title, const std::string& command = "echo") {
  return {title, {command}, "", ""};
}

const char* const kMissingLine1 = "MENU.MNU is not in current directory or is blank. Run PORSETUP";

// A record takes 700 bytes, so 2100 bytes give three options. Key "4" is then one past the end and
// opens the help.
TEST(MenuFiles, RecordCountGivesTheOptionCount) {
  ShellRun s;
  s.writeMenu({plain("One"), plain("Two"), plain("Three")});
  ASSERT_EQ(s.dir.read("MENU.MNU").size(), 2100u);
  s.host.at(1).type("4");
  s.run(0.5);
  EXPECT_EQ(s.shell().menus.OptionCount, 3);
  EXPECT_NE(s.row(8).find("( Invalid Key!  These are the valid keys: )"), std::string::npos) << s.dump();
}

// One extra byte makes 2101, which 700 doesn't divide. The shell refuses the whole file instead of
// using the three good records, and "n" ends it without writing param.men or typing a command.
TEST(MenuFiles, LengthNotAMultipleOfTheRecordShowsTheFormatErrorScreen) {
  ShellRun s;
  s.dir.write("MENU.MNU", testkit::mnuFile({plain("One"), plain("Two"), plain("Three")}) + "x");
  s.host.at(1).type("n");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(s.row(1, 1, 33), "Error loading menu file: MENU.MN2");
  EXPECT_EQ(s.row(3, 1, 61), "File is not sorted properly for use with Porticor 4.0 or 4.5.");
  EXPECT_EQ(s.row(8, 1, 27), "Run PORSETUP.EXE now (Y/N)?");
  EXPECT_FALSE(s.dir.exists("param.men"));
  EXPECT_EQ(s.pc().pendingTypeAhead(), "");
}

// No file, an empty file and one shorter than a record lead to the same prompt, not to the format
// error. "Y" counts in either case; "x" is taken as a no. Both answers end the shell with 0.
TEST(MenuFiles, InstallerPromptAnswers) {
  struct Case { const char* menu; const char* key; bool yes; };
  const Case cases[] = {
      {nullptr, "y", true}, {nullptr, "Y", true}, {nullptr, "n", false},
      {"", "y", true},      {"short", "x", false},
  };
  for (const Case& c : cases) {
    ShellRun s;
    // A null pointer means that no file is written, which differs from the empty file of the ""
    // case.
    if (c.menu) s.dir.write("MENU.MNU", c.menu);
    // What the last run chose is not run again after this one.
    s.dir.write("doit.bat", "echo off\r\nold\r\n");
    s.host.at(1).type(c.key);
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(s.row(1, 1, 62), kMissingLine1) << c.key;
    EXPECT_EQ(s.row(2, 1, 59), "to create a file or to change the name of the startup file.");
    EXPECT_EQ(s.row(3, 1, 28), "Run PORSETUP.EXE Now? (Y/N) ");
    // The shell doesn't start the installer itself. It leaves the command with its Enter in the
    // keyboard buffer, where it is still waiting once the shell has ended.
    EXPECT_EQ(s.pc().pendingTypeAhead(), c.yes ? "PORSETUP\r" : "") << c.key;
    EXPECT_EQ(s.dir.exists("param.men"), c.yes);
    EXPECT_EQ(s.dir.read("doit.bat"), "");
    // The vectors of interrupts 09h and 1Bh are back as they were.
    EXPECT_FALSE(s.shell().state.VectorsReplaced);
  }
}

// The "#" at the start of the first command line makes option 1 a switch to the menu named after
// it; option 2 is an ordinary command.
std::vector<MenuOption> switchingMenu(const std::string& line1) {
  return {plain("Switch", line1), plain("Run", "echo ran")};
}

// The name ends at the first blank, so "#games and other words" opens "games". Its case is kept in
// memory and in param.men, although the file was written as "GAMES".
TEST(MenuFiles, SwitchToAnotherMenuIsRememberedForTheNextRun) {
  for (const char* line1 : {"#GAMES.MNU", "#games and other words"}) {
    ShellRun s;
    s.writeMenu(switchingMenu(line1));
    s.writeMenu({plain("Chess", "chess"), plain("Go", "go")}, {}, "GAMES");
    // "1" switches, and "2" then launches from the new menu: "go" and not "echo ran".
    s.host.at(1).press(platform::scan::Down).at(1.5).type("1").at(2).type("2");
    EXPECT_EQ(s.run(), 0) << line1;
    EXPECT_EQ(s.shell().menus.MenuFileName.substr(0, 5), line1[1] == 'G' ? "GAMES" : "games");
    // The name is stored without its extension, on the line that the next start reads.
    EXPECT_EQ(crlfSplit(s.dir.read("param.men"))[0], line1[1] == 'G' ? "GAMES" : "games");
    EXPECT_EQ(crlfSplit(s.dir.read("doit.bat")), (std::vector<std::string>{"echo off", "go"}));
  }
}

// Nine characters are one too many for a DOS file name. Down has moved the highlight to 2
// beforehand, so its return to 1, on row 7, proves that the menu was opened anew.
TEST(MenuFiles, SwitchWithANineCharacterNameReopensTheCurrentMenu) {
  ShellRun s;
  s.writeMenu(switchingMenu("#NINECHARS"));
  s.host.at(1).press(platform::scan::Down).at(1.5).type("1");
  s.run(0.5);
  EXPECT_EQ(s.shell().menus.MenuFileName, "MENU.MNU");
  EXPECT_EQ(s.shell().screen.HighlightedOption, 1);
  EXPECT_EQ(s.attr(7, 17), 0x71);
}

TEST(MenuFiles, SwitchToAMissingMenuShowsANoticeAndKeepsTheMenu) {
  ShellRun s;
  s.writeMenu(switchingMenu("#games"));
  s.host.at(1).type("1");
  // Two seconds after the key the notice is still up: it waits for Enter and doesn't time out. The
  // name appears in capitals though the option has it in small letters.
  s.host.at(3).call([&](platform::VirtualPc&) {
    EXPECT_EQ(s.row(12, 25, 25), "GAMES.MNU does not exist.") << s.dump();
    EXPECT_EQ(s.row(13, 25, 31), "Please hit -Enter- to continue.");
    EXPECT_EQ(s.attr(14, 60), 0x00);  // shadow
  });
  s.host.at(4).type("\r").at(5).type("2");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(crlfSplit(s.dir.read("doit.bat")), (std::vector<std::string>{"echo off", "echo ran"}));
  EXPECT_EQ(crlfSplit(s.dir.read("param.men"))[0], "MENU");
}

// One pass hands out the records, at most five to a group. Records 1 to 5 fill the first group.
// Record 6 is "-Tools" again, so it fits neither the full group nor "-More", and record 7 is never
// reached.
TEST(MenuFiles, SubMenuGroupsAreMatchedStrictlyInOrder) {
  ShellRun s;
  std::vector<SubOption> subs;
  for (int k = 1; k <= 6; ++k) subs.push_back({"-Tools", "Tool " + std::to_string(k), {"t"}, "", ""});
  subs.push_back({"-More", "Extra", {"x"}, "", ""});
  subs.push_back({"-more", "Case", {"x"}, "", ""});
  s.writeMenu({plain("-Tools"), plain("-More")}, subs);
  s.run(0.5);
  const auto& table = s.shell().menus.SubMenuTable;
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(table[1][k].RecordNumber, k);
  EXPECT_EQ(table[1][5].Title, "Tool 5");
  // The sixth record stops the matching: the second group gets nothing.
  EXPECT_EQ(table[2][1].RecordNumber, 0);
}

// "-tools" differs from "-Tools" only in case, yet that is enough to leave both groups empty.
// Record number 0 marks a free slot.
TEST(MenuFiles, ParentTitleMatchesExactlyWithCase) {
  ShellRun s;
  s.writeMenu({plain("-Tools"), plain("-More")},
              {{"-tools", "Lower", {"t"}, "", ""}, {"-More", "Upper", {"x"}, "Described", ""}});
  s.run(0.5);
  const auto& table = s.shell().menus.SubMenuTable;
  EXPECT_EQ(table[1][1].RecordNumber, 0);
  EXPECT_EQ(table[2][1].RecordNumber, 0);  // the unmatched first record blocks the rest
}

TEST(MenuFiles, MoreThanSixteenRecordsGiveSixteenOptions) {
  ShellRun s;
  std::vector<MenuOption> options;
  for (int k = 1; k <= 18; ++k) options.push_back(plain("Option " + std::to_string(k)));
  s.writeMenu(options);
  s.run(0.5);
  EXPECT_EQ(s.shell().menus.OptionCount, 16);
  // Options 9 to 16 form the right column, so the last one is on row 5 + 2 * 8 = 21.
  EXPECT_EQ(s.row(21, 49, 9), "Option 16");
}

}  // namespace

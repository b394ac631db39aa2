// Launching: doit.bat, the usage log, the end of the run.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "param_file.h"
#include "shell_run.h"

using testkit::crlfSplit;
using testkit::MenuOption;
using testkit::paramFile;
using testkit::ShellRun;

namespace {

// The batch file is compared whole for each command list. The echo off line comes first even for
// an option with no commands. A line that is empty or starts with a blank is dropped without
// ending the list: a, an empty line and c leave a and c.
TEST(Launch, BatchFileHoldsEchoOffAndTheRunnableLines) {
  struct Case { std::vector<std::string> commands; std::vector<std::string> batch; };
  const Case cases[] = {
      {{"cd \\wp", "wp"}, {"echo off", "cd \\wp", "wp"}},
      {{"  indented", "run"}, {"echo off", "run"}},
      {{}, {"echo off"}},
      {{"a", "", "c"}, {"echo off", "a", "c"}},
  };
  for (const Case& c : cases) {
    ShellRun s;
    s.writeMenu({{"Option", c.commands, "", ""}});
    s.host.at(1).type("1");
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(crlfSplit(s.dir.read("doit.bat")), c.batch);
  }
}

TEST(Launch, BatchFileIsRemovedAtStart) {
  ShellRun s;
  s.writeMenu({{"Option", {"x"}, "", ""}});
  s.dir.write("doit.bat", "echo off\r\nold\r\n");
  // No key is typed and the run is cut off after half a second, so it is the start-up, not a
  // launch, that removes the old file.
  s.run(0.5);
  EXPECT_FALSE(s.dir.exists("doit.bat"));
}

TEST(Launch, CumulativeLogGetsAnEntryAndAnExitLine) {
  // A key typed before the menu is drawn launches once the start-up is
  // complete: after the log's entry line, into a new doit.bat.
  struct Case { double typedAt; const char* exited; };
  // The clock starts at 09:30:00, so a key at second 2 gives an exit line at 09:30:02. A key
  // waiting from second 0 gives the same second as the entry line, and the order of the lines then
  // shows that the entry was logged first.
  for (const Case c : {Case{2, "09:30:02"}, Case{0, "09:30:00"}}) {
    ShellRun s(1993, 3, 7, 9, 30, 0);
    s.writeMenu({{"Word processor", {"wp"}, "", ""}});
    s.dir.write("param.men", paramFile({{5, "Cumulative"}}));
    s.dir.write("menu.log", "earlier\r\n");
    s.dir.write("doit.bat", "echo off\r\nold\r\n");
    s.host.at(c.typedAt).type("1");
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(crlfSplit(s.dir.read("doit.bat")), (std::vector<std::string>{"echo off", "wp"}));
    EXPECT_EQ(crlfSplit(s.dir.read("menu.log")),
              (std::vector<std::string>{"earlier", "03-07-1993 09:30:00 -- Entered Porticor.",
                                        "03-07-1993 " + std::string(c.exited) + " -- Exited to Word processor           "}))
        << c.typedAt;
  }
}

// The value counts only in its exact spelling: daily in lower case makes no log file. The second
// run starts two seconds before midnight and launches at second 4, so its exit line is stamped
// 01-01-1994 00:00:02 yet still goes to the file named for 12-31.
TEST(Launch, DailyLogIsNamedByTheStartDate) {
  {
    ShellRun s;
    s.writeMenu({{"Option", {"x"}, "", ""}});
    s.dir.write("param.men", paramFile({{5, "daily"}}));
    s.host.at(1).type("1");
    s.run();
    EXPECT_FALSE(s.dir.exists("log03-07.men"));
  }
  ShellRun s(1993, 12, 31, 23, 59, 58);
  s.writeMenu({{"Option", {"x"}, "", ""}});
  s.dir.write("param.men", paramFile({{5, "Daily"}}));
  s.host.at(4).type("1");
  EXPECT_EQ(s.run(), 0);
  std::vector<std::string> log = crlfSplit(s.dir.read("log12-31.men"));
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].substr(0, 19), "12-31-1993 23:59:58");
  EXPECT_EQ(log[1].substr(0, 19), "01-01-1994 00:00:02");
}

TEST(Launch, ScreenIsRestoredOrClearedAtTheEnd) {
  {
    ShellRun s;
    s.writeMenu({{"Option", {"x"}, "", ""}});
    s.pc().video().setCell(5, 5, 'Q', 0x07);
    s.pc().video().setCursorPosition(10, 3);
    s.host.at(1).type("1");
    s.run();
    EXPECT_EQ(s.row(5, 5, 1), "Q");
    // This cell was never written before the run and so reads as NUL. A blank here would mean the
    // screen had been cleared, and a letter that the menu had been left standing.
    EXPECT_EQ(s.row(1, 8, 1), std::string(1, '\0'));
  }
  ShellRun s;
  s.writeMenu({{"Option", {"x"}, "", ""}});
  s.dir.write("param.men", paramFile({{11, "No"}}));
  s.pc().video().setCursorPosition(10, 3);
  s.host.at(1).type("1");
  s.run();
  EXPECT_EQ(s.row(1), std::string(80, ' '));
  EXPECT_EQ(s.attr(1, 1), 0x1E);  // yellow on blue
  EXPECT_EQ(s.attr(25, 80), 0x1E);
  // The cursor goes back to its old place even though the screen is cleared. These positions count
  // from 0, unlike those of row and attr.
  EXPECT_EQ(s.pc().video().cursorRow(), 10);
  EXPECT_EQ(s.pc().video().cursorCol(), 3);
  EXPECT_FALSE(s.pc().video().cursorShape().hidden());
}

TEST(Launch, VectorsAreBackAsTheyWereAtTheEnd) {
  ShellRun s;
  s.writeMenu({{"Option", {"x"}, "", ""}});
  platform::FarPtr keyboard = s.pc().vectors().get(platform::vec::Keyboard);
  platform::FarPtr ctrlBreak = s.pc().vectors().get(platform::vec::CtrlBreak);
  s.host.at(1).call([&](platform::VirtualPc& pc) {
    // Both vectors must differ while the menu runs, or the comparison after the run would also
    // pass for a shell that never took them over.
    EXPECT_NE(pc.vectors().get(platform::vec::Keyboard), keyboard);
    EXPECT_NE(pc.vectors().get(platform::vec::CtrlBreak), ctrlBreak);
  });
  s.host.at(2).type("1");
  s.run();
  EXPECT_EQ(s.pc().vectors().get(platform::vec::Keyboard), keyboard);
  EXPECT_EQ(s.pc().vectors().get(platform::vec::CtrlBreak), ctrlBreak);
}

TEST(Launch, SettingsAreWrittenOnlyWhenTheirBytesChange) {
  // The file's inode tells a file left alone from one replaced by a new one.
  auto inode = [](const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : ino_t{0};
  };
  struct Case { const char* what; std::string before; bool replaced; };
  const Case cases[] = {
      {"the values as the shell writes them", paramFile({}), false},
      {"changed values as the shell writes them", paramFile({{2, "Banner"}, {16, "None"}}), false},
      {"a quoted menu name, written back without its quotes", paramFile({{1, "\"MENU\""}}), true},
      {"a delay below the minimum, written back raised", paramFile({{13, "45"}}), true},
      {"a short file, written back whole", "MENU\r\n", true},
  };
  for (const Case& c : cases) {
    ShellRun s;
    s.writeMenu({{"Option", {"x"}, "", ""}});
    s.dir.write("param.men", c.before);
    // Taken after the test's own write and before the run, so that a difference can come only from
    // the shell.
    const ino_t before = inode(s.dir.file("param.men"));
    s.host.at(1).type("1");
    EXPECT_EQ(s.run(), 0) << c.what;
    EXPECT_EQ(inode(s.dir.file("param.men")) != before, c.replaced) << c.what;
    // A file that held a single line must also end with all 18, one for each setting.
    EXPECT_EQ(crlfSplit(s.dir.read("param.men")).size(), 18u) << c.what;
    EXPECT_FALSE(s.dir.holdsTemporaryFile()) << c.what;
  }
}

TEST(Launch, ARunThatChangesNoSettingKeepsWhatAnotherRunWroteMeanwhile) {
  ShellRun s;
  s.writeMenu({{"Option", {"x"}, "", ""}});
  s.dir.write("param.men", paramFile({}));
  const std::string others = paramFile({{2, "Another run's banner"}});
  // By second 1 the shell has read the default settings, and it launches at second 2. Writing its
  // own values at the end would put the default banner back over the other run's.
  s.host.at(1).call([&](platform::VirtualPc&) { s.dir.write("param.men", others); });
  s.host.at(2).type("1");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(s.dir.read("param.men"), others);
}

TEST(Launch, AMissingSettingsFileIsCreated) {
  ShellRun s;
  s.writeMenu({{"Option", {"x"}, "", ""}});
  s.host.at(1).type("1");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(s.dir.read("param.men"), paramFile({}));
}

}  // namespace

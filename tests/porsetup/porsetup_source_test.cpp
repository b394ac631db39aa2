// What a source's sections write: the settings as given, the colours in
// pair order, the menu named by the settings.
#include <gtest/gtest.h>

#include "data_files.h"
#include "porsetup/data_files_write.h"
#include "porsetup_run.h"
#include "formats/settings.h"

#include <sys/stat.h>

#include <map>

namespace {

using porsetup_test::porsetup;
using testkit::TempDir;

// The smallest options section the tests build. It ends with a newline and leaves the list open,
// so a test can append further options indented by two blanks.
const std::string kOptions = "options:\n  - title: One\n    commands: echo\n";

// A source, and the one file in the directory whose bytes are checked after the build.
struct Case {
  const char* what;
  std::string source;
  std::string file;
  std::string bytes;
};

TEST(Source, SectionsWriteTheirFilesAsGiven) {
  // In the first case TRUE is written as Yes, false as No and "24 HR." as "24 hr.", while settings
  // left out take their defaults. In the macro case F10 is the tenth record: nine blank records of
  // 15 make the 135 blanks, then 7 characters and 8 blanks fill the last.
  const Case cases[] = {
      {"yes/no and word settings in any letters are written as the shell compares them",
       "settings:\n  ShowClock: no\n  PasswordAll: TRUE\n  RestoreScreen: false\n  DateFormat: dd.mm.yyyy\n"
       "  ClockFormat: 24 HR.\n  LogMode: cumulative\n"
       "options:\n  - title: Locked by PasswordAll\n    commands: echo\n    password: pw\n",
       "param.men",
       testkit::crlfLines({"MENU", "Press an option's key, or click it, to start it", "LPT1:", "Exploding",
                           "Cumulative", "No", "DD.MM.YYYY", "24 hr.", "Yes", "No", "No", "Yes", "300",
                           "Press any key", "", "Message", "No", "No"})},
      {"the menu is the one the settings name, quotes removed", "settings:\n  MenuName: '\"WORK\"'\n" + kOptions,
       "WORK.MNU", testkit::mnuFile({{"One", {"echo"}, "", ""}})},
      {"colour pairs go in pair order, whatever the order given",
       "colours:\n  KeyLabelColours: [15, 4]\n  MenuColours: [12, 0]\n" + kOptions, "colors.men",
       "12, 0\r\n15, 4\r\n"},
      {"macros fill ten records", "macros:\n  F10: 'dir /w!'\n" + kOptions, "macro.men",
       std::string(135, ' ') + "dir /w!        "},
      {"the schedule fills ten slots", "schedule:\n  F2: {frequency: D, time: '08:30'}\n" + kOptions, "auto.men",
       menufiles::scheduleFile({{}, {"D", "", "", "08:30"}})},
      {"an empty value is an empty text", "password:\n" + kOptions, "psw.men", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.write("menu.yaml", c.source);
    porsetup_test::Run run = porsetup({"build", dir.file("menu.yaml")}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    // Other files the build writes are not looked at here.
    EXPECT_EQ(dir.read(c.file), c.bytes);
  }
}

// The settings a new menu gets: those of the starter menu porsetup writes.
std::vector<std::string> starterSettings() {
  // Run without arguments, porsetup writes its starter menu. Reading the values from there keeps
  // this test free of a second copy of the defaults.
  TempDir dir;
  EXPECT_EQ(porsetup({}, dir.path()).status, 0);
  // Split by the shell's own reader, so the lines are those the shell would see.
  return shell::settingsLines(dir.read("param.men"), 18);
}

TEST(Source, SettingsLeftOutTakeTheValuesOfTheStarterMenu) {
  const std::vector<std::string> starter = starterSettings();
  ASSERT_EQ(starter.size(), 18u);
  struct Defaults {
    const char* what;
    std::string settings;
    std::vector<std::pair<size_t, std::string>> given;  // line (from 0), value
  };
  const Defaults cases[] = {
      {"none given", "settings: {}\n", {}},
      {"the first six given",
       "settings:\n  MenuName: MENU\n  Banner: Hi\n  PrinterPort: 'LPT2:'\n  WindowStyle: Plain\n"
       "  LogMode: Daily\n  ShowClock: 'No'\n",
       {{1, "Hi"}, {2, "LPT2:"}, {3, "Plain"}, {4, "Daily"}, {5, "No"}}},
      {"one in the middle", "settings:\n  BlankDelay: 900\n", {{12, "900"}}},
  };
  for (const Defaults& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> expected = starter;
    for (const auto& [line, value] : c.given) expected[line] = value;
    TempDir dir;
    dir.write("menu.yaml", c.settings + kOptions);
    porsetup_test::Run run = porsetup({"build", dir.file("menu.yaml")}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read("param.men"), testkit::crlfLines(expected));
  }
}

TEST(Source, ASecondBuildOfTheSameSourceWritesNothingAndSaysSo) {
  TempDir dir;
  // The blanks line this option up with the one in kOptions. "-Tools" needs no quotes, as a dash
  // with no blank after it does not start a YAML list item.
  const std::string sub = "  - title: -Tools\n    suboptions:\n      - title: Edit\n        commands: edit\n";
  dir.write("menu.yaml", "settings: {}\n" + kOptions + sub);
  porsetup_test::Run first = porsetup({"build", dir.file("menu.yaml")}, dir.path());
  ASSERT_EQ(first.status, 0) << first.err;
  // Just the first line of the output is fixed here; what follows it may change without breaking
  // the test.
  EXPECT_EQ(first.out.substr(0, first.out.find('\n')), "porsetup: wrote MENU.MNU MENU.MN2 param.men");
  // A file written anew is a new inode: the same inode and time is a file
  // left alone.
  auto identities = [&] {
    std::map<std::string, std::pair<ino_t, timespec>> seen;
    for (const char* name : {"MENU.MNU", "MENU.MN2", "param.men"}) {
      // Zeroed, so that a failed stat does not leave chance values in the map.
      struct stat st {};
      EXPECT_EQ(::stat(dir.file(name).c_str(), &st), 0) << name;
      seen[name] = {st.st_ino, st.st_mtim};
    }
    return seen;
  };
  auto before = identities();
  porsetup_test::Run second = porsetup({"build", dir.file("menu.yaml")}, dir.path());
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out.substr(0, second.out.find('\n')), "porsetup: no change");
  auto after = identities();
  for (const auto& [name, identity] : before) {
    EXPECT_EQ(after[name].first, identity.first) << name;
    EXPECT_EQ(after[name].second.tv_nsec, identity.second.tv_nsec) << name;
  }
  // The same two options, but -Tools has lost its sub-option and one setting differs. So param.men
  // changes, MENU.MN2 has nothing left to hold, and MENU.MNU stays as it is.
  dir.write("menu.yaml", "settings:\n  BlankDelay: 600\n" + kOptions + "  - title: -Tools\n");
  porsetup_test::Run third = porsetup({"build", dir.file("menu.yaml")}, dir.path());
  ASSERT_EQ(third.status, 0) << third.err;
  EXPECT_EQ(third.out.substr(0, third.out.find('\n')), "porsetup: wrote param.men; removed MENU.MN2");
  struct stat menu {};
  ASSERT_EQ(::stat(dir.file("MENU.MNU").c_str(), &menu), 0);
  // The build left the unchanged menu file alone while it wrote and removed others.
  EXPECT_EQ(menu.st_ino, before["MENU.MNU"].first);
}

TEST(Source, AGapInTheColourPairsIsAMistake) {
  TempDir dir;
  dir.write("menu.yaml", "colours:\n  KeyLabelColours: [15, 4]\n" + kOptions);
  porsetup_test::Run run = porsetup({"build", dir.file("menu.yaml")}, dir.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("menu.yaml:2: colours MenuColours: missing"), std::string::npos) << run.err;
}

TEST(Source, AMenuWithoutSubOptionsLeavesNoMn2) {
  TempDir dir;
  // A file left from an earlier build: if it stayed, the new menu would come with sub-options its
  // source does not have.
  dir.write("MENU.MN2", testkit::mn2File({{"-Old", "Stale", {"x"}, "", ""}}));
  dir.write("menu.yaml", kOptions);
  ASSERT_EQ(porsetup({"build", dir.file("menu.yaml")}, dir.path()).status, 0);
  EXPECT_FALSE(dir.exists("MENU.MN2"));
}

TEST(Source, AFileIsReplacedUnderTheNameTheShellFindsItBy) {
  TempDir dir;
  // The existing file has a lower-case name. On a file system that tells case apart, writing
  // MENU.MNU beside it would leave two menu files, so the build must find the old one whatever its
  // case.
  dir.write("menu.mnu", "old");
  dir.write("menu.yaml", kOptions);
  ASSERT_EQ(porsetup({"build", dir.file("menu.yaml")}, dir.path()).status, 0);
  EXPECT_EQ(dir.read("menu.mnu"), testkit::mnuFile({{"One", {"echo"}, "", ""}}));
  EXPECT_FALSE(dir.exists("MENU.MNU"));
}

}  // namespace

// What a source's sections write: the settings as given, the colours in
// pair order, the menu named by the settings.
#include <gtest/gtest.h>

#include "data_files.h"
#include "porsetup/data_files_write.h"
#include "porsetup_run.h"

namespace {

using porsetup_test::porsetup;
using testkit::TempDir;

const std::string kOptions = "options:\n  - title: One\n    commands: echo\n";

struct Case {
  const char* what;
  std::string source;
  std::string file;
  std::string bytes;
};

TEST(Source, SectionsWriteTheirFilesAsGiven) {
  const Case cases[] = {
      {"settings left out before the last one given are empty lines",
       "settings:\n  MenuName: '\"WORK\"'\n  Banner: '\"Hi\"'\n  LogMode: Daily\n" + kOptions, "param.men",
       "\"WORK\"\r\n\"Hi\"\r\n\r\n\r\nDaily\r\n"},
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
    EXPECT_EQ(dir.read(c.file), c.bytes);
  }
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
  dir.write("MENU.MN2", testkit::mn2File({{"-Old", "Stale", {"x"}, "", ""}}));
  dir.write("menu.yaml", kOptions);
  ASSERT_EQ(porsetup({"build", dir.file("menu.yaml")}, dir.path()).status, 0);
  EXPECT_FALSE(dir.exists("MENU.MN2"));
}

TEST(Source, AFileIsReplacedUnderTheNameTheShellFindsItBy) {
  TempDir dir;
  dir.write("menu.mnu", "old");
  dir.write("menu.yaml", kOptions);
  ASSERT_EQ(porsetup({"build", dir.file("menu.yaml")}, dir.path()).status, 0);
  EXPECT_EQ(dir.read("menu.mnu"), testkit::mnuFile({{"One", {"echo"}, "", ""}}));
  EXPECT_FALSE(dir.exists("MENU.MNU"));
}

}  // namespace

// porsetup check: what the shell will make of the files, said plainly.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data_files.h"
#include "porsetup/data_files_write.h"
#include "porsetup_run.h"

namespace {

using porsetup_test::porsetup;
using testkit::crlfLines;
using testkit::MenuOption;
using testkit::SubOption;
using testkit::TempDir;

// Runs porsetup's check command on small directories of data files and looks for its findings in
// the output. A table pairs sets of files with parts of the expected report, and one loop writes
// each set, runs the command and searches the text. The tests after it cover the other side: files
// that must raise no complaint, including ones that porsetup itself has just built. The small
// helpers here make records with no description or password, so that a case shows just what it is
// about.
MenuOption plain(const std::string& title, const std::string& command = "echo") {
  return {title, {command}, "", ""};
}

// The parent is given with its "-", because a record is matched to its option by the whole title,
// letter case included.
SubOption sub(const std::string& parent, const std::string& title) { return {parent, title, {"run"}, "", ""}; }

// "-A" is option 2 and "-B" option 3; the expected reports quote these numbers, so a change of
// order here breaks them.
const std::vector<MenuOption> kTwoSubMenus = {plain("One"), plain("-A"), plain("-B")};

// The expected parts are looked for one by one, so neither their order nor further findings in the
// report make a case fail.
struct Case {
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<std::string> expected;  // parts of the report
};

std::vector<Case> cases() {
  std::vector<SubOption> six;
  // Five sub-options fit, so "a6" as record 6 is one too many. The "b1" added after it is record 7
  // and is lost with it, although its own group is small.
  for (const char* t : {"a1", "a2", "a3", "a4", "a5", "a6"}) six.push_back(sub("-A", t));
  six.push_back(sub("-B", "b1"));
  // Settings count from 1 in the reports but from 0 here: index 4 is LogMode, index 12 BlankDelay.
  // DateFormat, at index 6, keeps the filler "No" and is reported for that.
  std::vector<std::string> param(18, "No");
  param[0] = "MENU";
  param[4] = "daily";
  param[12] = "45";
  // Several cases sit just past a limit. Three records and an "x" make 3 * 700 + 1 = 2101 bytes,
  // seventeen records are one over the sixteen offered, and "1,2,3,4,5" is 9 bytes where 10 are
  // needed. The days "nynnnny" have the right length but small letters, so no day counts as
  // marked.
  return {
      {".MN2 groups out of order",
       {{"MENU.MNU", testkit::mnuFile(kTwoSubMenus)},
        {"MENU.MN2", testkit::mn2File({sub("-A", "a1"), sub("-B", "b1"), sub("-A", "a2"), sub("-B", "b2")})}},
       {"MENU.MN2: the shell does not offer records 3 to 4: record 3 belongs to option 2 \"-A\", but comes after the "
        "sub-options of a later option",
        "record 3: \"a2\" of \"-A\"", "record 4: \"b2\" of \"-B\""}},
      {"a six-record group",
       {{"MENU.MNU", testkit::mnuFile(kTwoSubMenus)}, {"MENU.MN2", testkit::mn2File(six)}},
       {"does not offer records 6 to 7: record 6 would be a sixth sub-option of option 2 \"-A\"",
        "record 7: \"b1\" of \"-B\""}},
      {"a parent title in other letters",
       {{"MENU.MNU", testkit::mnuFile(kTwoSubMenus)}, {"MENU.MN2", testkit::mn2File({sub("-a", "a1")})}},
       {"record 1 names \"-a\", which differs from option 2 \"-A\" in letter case",
        "option 2 \"-A\" has no sub-options"}},
      {"a .MNU of 2101 bytes",
       {{"MENU.MNU", testkit::mnuFile({plain("1"), plain("2"), plain("3")}) + "x"}},
       {"MENU.MNU: is 2101 bytes long, not a whole number of 700-byte records: the shell shows its format error"}},
      {"seventeen records", {{"MENU.MNU", testkit::mnuFile(std::vector<MenuOption>(17, plain("Same")))}},
       {"holds 17 records: the shell offers the first 16"}},
      {"settings compared exactly",
       {{"param.men", crlfLines(param)}, {"MENU.MNU", testkit::mnuFile({plain("One")})}},
       {"param.men: LogMode is \"daily\", not \"Daily\"", "BlankDelay \"45\" is below 60 seconds",
        "DateFormat is \"No\", none of"}},
      {"a short param.men and colors.men",
       {{"param.men", crlfLines({"MENU", "Banner"})}, {"colors.men", "1,2,3,4,5"},
        {"MENU.MNU", testkit::mnuFile({plain("One")})}},
       {"param.men: has 2 lines: the shell reads settings 3 to 18 (from PrinterPort) as empty",
        "colors.men: is shorter than 10 bytes: the shell deletes it"}},
      {"switches, views and lines that never run",
       {{"MENU.MNU",
         testkit::mnuFile({plain("Long", "#NINECHARS"), plain("Missing", "#GAMES"), plain("View", "%nofile.txt"),
                           {"Lines", {"echo", "#OTHER", " indented", "printf '\nx'"}, "", ""}})}},
       {"option 1 \"Long\" line 1 names no menu of 1 to 8 characters: it opens this menu again",
        "GAMES.MNU: does not exist: switching to it shows the shell's not-found window",
        "option 3 \"View\" line 1: \"NOFILE.TXT\" does not exist here",
        "option 4 \"Lines\" line 2 begins with \"#\", which counts on line 1 only",
        "option 4 \"Lines\" line 3 begins with a blank or a control code: the shell never runs it",
        "option 4 \"Lines\" line 4 holds a line break: the session runs its parts as lines of their own"}},
      {"schedule slots that never fire",
       {{"MENU.MNU", testkit::mnuFile({plain("One")})},
        {"macro.men", testkit::macroFile({"1"})},
        {"auto.men", menufiles::scheduleFile({{"D", "", "", "8:30"}, {"W", "nynnnny", "", "08:30"},
                                              {"w", "", "", "08:30"}, {"O", "", "12/24/1993", "08:30"}})}},
       {"auto.men: F1 time \"8:30\" is not hh:mm", "F2 days \"nynnnny\" mark no day with a capital Y",
        "F2 types macro F2, which is empty", "F3 frequency \"w\" is none of D, W, M, O: the slot is free",
        "F4 date \"12/24/1993\" is not mm-dd-yyyy"}},
      {"a password gate that lets anyone in", {{"MENU.MNU", testkit::mnuFile({plain("+Locked")})}},
       {"option 1 \"+Locked\" asks for a password, but it has none and there is no general password"}},
      {"passwords the shell never asks for",
       {{"MENU.MNU", testkit::mnuFile({{"Open", {"echo"}, "", "pw"}, {"-Sub", {}, "", "pw2"}})},
        {"MENU.MN2", testkit::mn2File({{"-Sub", "Child", {"run"}, "", "pw3"}})}},
       {"option 1 \"Open\" has a password, but its title does not begin with \"+\": the shell never asks for it",
        "option 2 \"-Sub\" has a password, but its title",
        "option 2 \"-Sub\" sub-option 1 \"Child\" has a password, but its title"}},
  };
}

TEST(Check, SaysWhatTheShellMakesOfTheFiles) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    // A new directory for each case keeps the files of one from turning up in the report on the
    // next.
    TempDir dir;
    for (const auto& [name, bytes] : c.files) dir.write(name, bytes);
    porsetup_test::Run run = porsetup({"check"}, dir.path());
    // Each set of files holds at least one problem, and a report with findings ends with status 1.
    EXPECT_EQ(run.status, 1);
    for (const std::string& part : c.expected) EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
  }
}

TEST(Check, UnderPasswordAllEveryPasswordIsAskedFor) {
  TempDir dir;
  // All eighteen settings are given, so that none is read as empty and password rules come from
  // the file alone.
  std::vector<std::string> param = {"MENU", "Banner", "LPT1:", "Exploding", "None", "Yes", "MM/DD/YYYY", "12 hr.",
                                    "Yes", "No", "Yes", "Yes", "300", "Press any key", "", "Message", "No", "No"};
  dir.write("param.men", crlfLines(param));
  dir.write("MENU.MNU", testkit::mnuFile({{"Open", {"echo"}, "", "pw"}}));
  porsetup_test::Run run = porsetup({"check"}, dir.path());
  // The title "Open" has no "+", which in the table above is enough for this complaint. The test
  // looks for that wording alone and leaves the exit status open.
  EXPECT_EQ(run.out.find("never asks"), std::string::npos) << run.out;
}

// The source that show prints nests sub-options under their option, so building from it writes the
// records group by group: a1, b1, a2, b2 become a1, a2, b1, b2. The check that complained about
// the first order then has nothing left to say.
TEST(Check, ShowThenBuildPutsTheSubOptionGroupsInOrder) {
  TempDir dir, sources;
  dir.write("MENU.MNU", testkit::mnuFile(kTwoSubMenus));
  dir.write("MENU.MN2", testkit::mn2File({sub("-A", "a1"), sub("-B", "b1"), sub("-A", "a2"), sub("-B", "b2")}));
  // The source goes to a second directory, which keeps it apart from the data files being rebuilt.
  sources.write("menu.yaml", porsetup({"show"}, dir.path()).out);
  // A failed build has to stop the test here, or the comparison below would look at the old
  // MENU.MN2.
  ASSERT_EQ(porsetup({"build", sources.file("menu.yaml")}, dir.path()).status, 0);
  EXPECT_EQ(dir.read("MENU.MN2"),
            testkit::mn2File({sub("-A", "a1"), sub("-A", "a2"), sub("-B", "b1"), sub("-B", "b2")}));
  porsetup_test::Run run = porsetup({"check"}, dir.path());
  EXPECT_EQ(run.status, 0) << run.out;
}

TEST(Check, AViewedFileIsFoundAsTheViewerFindsIt) {
  // Names on disk in UTF-8, as the viewer sees them under a UTF-8 locale.
  ::setenv("LC_ALL", "C.UTF-8", 1);
  TempDir dir;
  // C3 A9 is "é" in UTF-8, while code page 437 has it as byte 82. The name in the menu and the
  // name on disk therefore match only after a conversion.
  dir.write("caf\xC3\xA9.txt", "x");
  // The second option writes the ASCII letters as capitals and leaves "é" as it is, so the file
  // must be found without regard to letter case.
  dir.write("menu.yaml", "settings: {}\noptions:\n  - title: Read\n    commands: ['%caf\xC3\xA9.txt']\n"
                         "  - title: Other letters\n    commands: ['%CAF\xC3\xA9.TXT']\n");
  ASSERT_EQ(porsetup({"build", dir.file("menu.yaml")}, dir.path()).status, 0);
  // This runs before LC_ALL is removed, since the lookup of the name is meant to happen under the
  // UTF-8 locale.
  porsetup_test::Run run = porsetup({"check"}, dir.path());
  ::unsetenv("LC_ALL");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out, "porsetup: no problems found.\n");
}

TEST(Check, TheDemoHasNothingToReport) {
  TempDir dir;
  // DEMO_SOURCE_DIR has to be a string literal, as it is joined to the file names when compiling.
  ASSERT_EQ(porsetup({"build", DEMO_SOURCE_DIR "/menu.yaml", DEMO_SOURCE_DIR "/files.yaml"}, dir.path()).status, 0);
  dir.write("README.md", "The demo's README.\r\n");
  porsetup_test::Run run = porsetup({"check"}, dir.path());
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out, "porsetup: no problems found.\n");
}

}  // namespace

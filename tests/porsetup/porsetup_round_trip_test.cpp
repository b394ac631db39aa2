// show, then build: the data files come back byte for byte, for the
// fixtures of the shell's tests and for the demo.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data_files.h"
#include "porsetup/data_files_write.h"
#include "porsetup_run.h"

namespace {

using porsetup_test::filesOf;
using porsetup_test::porsetup;
using testkit::crlfLines;
using testkit::MenuOption;
using testkit::SubOption;
using testkit::TempDir;

// A source as a YAML 1.1 tool writes it back: read by PyYAML (as Ansible
// reads a template's variables), written again with its own quoting and
// sorted keys.
std::string throughYaml11(const TempDir& dir, const std::string& name) {
  // The shell splits this command, so both paths stand in single quotes; a path that itself held a
  // single quote would break it. The result goes to a second file, because redirecting output onto
  // the input would empty it before it was read.
  const std::string command = "python3 -c 'import sys, yaml; sys.stdout.write(yaml.safe_dump(yaml.safe_load(sys.stdin)))'"
                              " <'" + dir.file(name) + "' >'" + dir.file(name + ".1.1") + "'";
  // EXPECT rather than ASSERT: gtest's ASSERT macros return without a value, which a function
  // returning a string cannot do.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return dir.read(name + ".1.1");
}

// Shows the whole directory and each further menu, builds the sources in a
// fresh directory and expects the same files there; with `yaml11`, the
// sources pass through a YAML 1.1 tool on the way.
void expectRoundTrip(const TempDir& original, const std::vector<std::string>& otherMenus = {}, bool yaml11 = false) {
  // The sources get a directory of their own, so that the comparison at the end finds no YAML file
  // among the rebuilt data files.
  TempDir sources, rebuilt;
  std::vector<std::string> args = {"build"};
  // The first show names no menu. With otherMenus {"GAMES"} the runs are "show" and "show GAMES",
  // and the build becomes "build source0.yaml source1.yaml".
  std::vector<std::vector<std::string>> shows = {{"show"}};
  for (const std::string& m : otherMenus) shows.push_back({"show", m});
  for (size_t i = 0; i < shows.size(); ++i) {
    porsetup_test::Run shown = porsetup(shows[i], original.path());
    // A failed ASSERT leaves this helper but not the calling test, whose loop goes on with the
    // next fixture.
    ASSERT_EQ(shown.status, 0) << shown.err;
    std::string name = "source" + std::to_string(i) + ".yaml";
    sources.write(name, shown.out);
    // The converted text replaces the shown one under the same name, so the build's arguments are
    // the same either way.
    if (yaml11) sources.write(name, throughYaml11(sources, name));
    args.push_back(sources.file(name));
  }
  // One build takes the sources together, since the menus shown belong to one directory.
  porsetup_test::Run built = porsetup(args, rebuilt.path());
  ASSERT_EQ(built.status, 0) << built.err << "\n" << sources.read("source0.yaml");
  // Both directories are compared as a whole, and the main source is printed on a mismatch to show
  // which side lost something.
  EXPECT_EQ(filesOf(rebuilt.path()), filesOf(original.path())) << sources.read("source0.yaml");
}

// The two empty strings are the description and the password.
MenuOption plain(const std::string& title, const std::string& command = "echo") {
  return {title, {command}, "", ""};
}

// The 18 lines of param.men in file order. A setting is known by its position alone, so a line
// added or dropped here would shift the meaning of those after it.
std::vector<std::string> defaults() {
  return {"MENU", "Press an option's key, or click it, to start it", "LPT1:", "Exploding", "None", "Yes",
          "MM/DD/YYYY", "12 hr.", "No", "No", "Yes", "Yes", "300", "Press any key", "", "Message", "No", "No"};
}

// One directory to start from: file names with their exact bytes, and the menus besides the main
// one that need a show of their own.
struct Fixture {
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<std::string> otherMenus = {};
};

std::vector<Fixture> fixtures() {
  // Commands with an empty line, leading blanks and a star, an empty title, ten commands, and text
  // with bytes above 127 and a control character: values that a YAML text keeps only with the
  // right quoting or escapes.
  std::vector<MenuOption> full = {
      {"Word processor", {"cd \\wp", "wp", "", "   skipped", "*dir", "*copy \"Target drive"}, "Writes letters", ""},
      {"-Tools", {}, "A sub-menu", ""},
      {"+Accounts", {"acct"}, "Locked", "Secret"},
      {"", {}, "", ""},
      {"-Games", {}, "", ""},
      {"Ten lines", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "", ""},
      {"\xC9\xCD\xBB Box \x10 \x82t\xE9", {"%readme.txt"}, "\xB0\xB1\xB2 \xE1\xE6\xFF", ""},
      {"Switch", {"#GAMES and more"}, "", ""},
  };
  // The first field ties a sub-option to the option of that title.
  std::vector<SubOption> subs = {
      {"-Tools", "Editor", {"edit"}, "", ""},
      {"-Tools", "+Locked editor", {"edit"}, "", "pw"},
      {"-Games", "Chess", {"chess"}, "Plays chess", ""},
  };
  // The quotes are part of the two values and must come back, although the menu's file is WORK.MNU
  // without them.
  std::vector<std::string> quoted = defaults();
  quoted[0] = "\"WORK\"";
  quoted[1] = "\"Hello\"";
  // The last slot has an unknown frequency letter and a comma inside a field. It must come back
  // unchanged too, so show may not drop or tidy what it does not recognise.
  menufiles::ScheduleSlot daily{"D", "", "", "08:30"}, weekly{"W", "NYNNNNY", "", "17:05"},
      monthly{"M", "", "00-15-0000", "00:00"}, once{"O", "", "12-24-1993", "23:59"},
      junk{"x", "a, b", "", "12/24/1993"};
  // In the schedule, the empty slot between weekly and monthly must keep its place. The NUL-padded
  // macro file is 4 + 11 bytes for the first record and 135 blanks for the other nine, 150 bytes
  // in ten records of 15.
  return {
      {"three plain options", {{"MENU.MNU", testkit::mnuFile({plain("One"), plain("Two"), plain("Three")})}}},
      {"options, sub-options in order, every field",
       {{"MENU.MNU", testkit::mnuFile(full)}, {"MENU.MN2", testkit::mn2File(subs)}}},
      {"two options with the same \"-\" title",
       {{"MENU.MNU", testkit::mnuFile({plain("-Same"), plain("Other"), plain("-Same")})},
        {"MENU.MN2", testkit::mn2File({{"-Same", "A", {"a"}, "", ""}, {"-Same", "B", {"b"}, "", ""}})}}},
      {"the default settings", {{"param.men", crlfLines(defaults())}, {"MENU.MNU", testkit::mnuFile({plain("One")})}}},
      {"quoted settings name the menu WORK",
       {{"param.men", crlfLines(quoted)}, {"WORK.MNU", testkit::mnuFile({plain("One")})}}},
      {"colours, macros, schedule and password",
       {{"MENU.MNU", testkit::mnuFile({plain("One"), plain("Two")})},
        {"colors.men", "12, 0\r\n15, 4\r\n"},
        {"macro.men", testkit::macroFile({"2", "cd \\util!", "!", "  lead", "", "", "", "", "", "exactly15chars!"})},
        {"auto.men", menufiles::scheduleFile({daily, weekly, {}, monthly, once, junk})},
        {"psw.men", testkit::passwordFile("S3cret\x82")}}},
      {"all 36 colours, an odd count padded to 10 bytes",
       {{"MENU.MNU", testkit::mnuFile({plain("One")})},
        {"colors.men", menufiles::colourFile(std::vector<int>(36, 7))}}},
      {"one colour value", {{"MENU.MNU", testkit::mnuFile({plain("One")})}, {"colors.men", menufiles::colourFile({3})}}},
      {"macro records padded with NUL bytes",
       {{"MENU.MNU", testkit::mnuFile({plain("One")})}, {"macro.men", std::string("ab  ") + std::string(11, '\0') +
                                                                         std::string(135, ' ')}}},
      {"an empty general password", {{"MENU.MNU", testkit::mnuFile({plain("One")})}, {"psw.men", ""}}},
      {"a switch to a second menu and back",
       {{"MENU.MNU", testkit::mnuFile({plain("Games", "#GAMES")})},
        {"GAMES.MNU", testkit::mnuFile({plain("Chess", "chess"), plain("Back", "#MENU")})}},
       {"GAMES"}},
  };
}

TEST(RoundTrip, EveryFixtureComesBackByteForByte) {
  for (const Fixture& f : fixtures()) {
    SCOPED_TRACE(f.what);
    TempDir dir;
    // The bytes are written directly, not through a build, so the original does not depend on the
    // code under test.
    for (const auto& [name, bytes] : f.files) dir.write(name, bytes);
    expectRoundTrip(dir, f.otherMenus);
  }
}

// YAML 1.1 reads some plain words as other types: an unquoted 17:05 becomes the number 1025 and an
// unquoted No becomes false. The shown source must therefore quote such values to survive the
// tool.
TEST(RoundTrip, ThroughAYaml11ToolEveryFixtureComesBackByteForByte) {
  for (const Fixture& f : fixtures()) {
    SCOPED_TRACE(f.what);
    TempDir dir;
    for (const auto& [name, bytes] : f.files) dir.write(name, bytes);
    expectRoundTrip(dir, f.otherMenus, true);
  }
}

// Here the original is itself a build from two sources, so this checks that showing a built
// directory leads back to the same files.
TEST(RoundTrip, TheDemoComesBackByteForByte) {
  TempDir demo;
  porsetup_test::Run built =
      porsetup({"build", DEMO_SOURCE_DIR "/menu.yaml", DEMO_SOURCE_DIR "/files.yaml"}, demo.path());
  ASSERT_EQ(built.status, 0) << built.err;
  // The second menu must exist before it is asked for by name below.
  ASSERT_TRUE(demo.exists("FILES.MNU"));
  expectRoundTrip(demo, {"FILES"});
}

}  // namespace

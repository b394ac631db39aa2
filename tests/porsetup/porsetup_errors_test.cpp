// A mistake in the source: a message with the file, the line and the field,
// exit status 1, and not one data file written or changed.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>

#include "data_files.h"
#include "porsetup_run.h"

namespace {

using porsetup_test::filesOf;
using porsetup_test::porsetup;
using testkit::TempDir;

// Feeds porsetup faulty sources and expects a message with file, line and field, status 1 and an
// unchanged directory. The first table has one mistake per source and looks for parts of the
// message; the second compares the whole error output, including runs with several mistakes or two
// sources. Two further tests start the real binary and let two sources claim the same data file.
// The helpers build sources of a chosen length, whose line numbers the tables rely on.
std::string options(int count, const std::string& extra = "") {
  std::string text = "menu: MENU\noptions:\n";
  for (int i = 1; i <= count; ++i) text += "  - title: Option " + std::to_string(i) + "\n    commands: [echo]\n";
  return text + extra;
}

std::string commands(int count) {
  std::string text = "menu: MENU\noptions:\n  - title: Many\n    commands:\n";
  for (int i = 1; i <= count; ++i) text += "      - echo " + std::to_string(i) + "\n";
  return text;
}

// Place and message are searched for separately, so the wording between them may change without
// breaking a case.
struct Case {
  const char* what;
  std::string source;
  std::string where;  // "menu.yaml:<line>: <field>"
  std::string message;
};

// The 26-character title must stay first, because the test of the binary takes its source from
// cases()[0].
const std::vector<Case>& cases() {
  // Static, so that the reference handed out stays valid and the table is built once. In the last
  // case, replace(6, 4, ...) skips the six characters of "menu: " and swaps the four of "MENU" for
  // a name of nine, one over the limit.
  static const std::vector<Case> all = {
      {"a 26-character title", "menu: MENU\noptions:\n  - title: abcdefghijklmnopqrstuvwxyz\n",
       "menu.yaml:3: option 1 (key 1) title", "is 26 characters long; at most 25 fit"},
      {"an eleventh command line", commands(11), "menu.yaml:15: option 1 (key 1) commands line 11",
       "at most 10 command lines"},
      {"a seventeenth option", options(17), "menu.yaml:35: option 17:", "at most 16 options"},
      {"a character outside code page 437", "menu: MENU\noptions:\n  - title: Price\n    description: 5 €\n",
       "menu.yaml:4: option 1 (key 1) description", "\"€\" (U+20AC) has no place in code page 437"},
      {"broken YAML", "menu: MENU\noptions:\n  - title: [unclosed\n  - title: Two\n", "menu.yaml:4:",
       "not valid YAML"},
      {"a sixth sub-option",
       "menu: MENU\noptions:\n  - title: -Sub\n    suboptions:\n" + std::string(
           "      - title: a\n      - title: b\n      - title: c\n      - title: d\n      - title: e\n"
           "      - title: f\n"),
       "menu.yaml:10: option 1 (key 1) sub-option 6", "at most 5 sub-options"},
      {"sub-options under a title without \"-\"",
       "menu: MENU\noptions:\n  - title: Plain\n    suboptions:\n      - title: a\n",
       "menu.yaml:5: option 1 (key 1) suboptions", "begins with \"-\""},
      {"a 16-character macro", options(1, "macros:\n  F3: sixteen-chars!!!\n"), "menu.yaml:6: macro F3",
       "at most 15 fit"},
      {"a misspelt key", "menu: MENU\noptions:\n  - title: One\n    descripton: x\n", "menu.yaml:4: option 1 (key 1)",
       "unknown key \"descripton\""},
      {"a key given twice", "menu: MENU\noptions:\n  - title: One\n    title: Two\n",
       "menu.yaml:4: option 1 (key 1) title", "given twice"},
      {"a nine-character menu name", options(1, "").replace(6, 4, "TOOLONGNM"), "menu.yaml:1: menu",
       "no menu name"},
  };
  return all;
}

TEST(SourceErrors, NameFileLineAndFieldExitOneAndWriteNothing) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    // Older data files are there on purpose: a build that wrote before it had checked everything
    // would change them.
    dir.write("MENU.MNU", testkit::mnuFile({{"Old", {"old"}, "", ""}}));
    dir.write("param.men", testkit::crlfLines({"MENU"}));
    dir.write("menu.yaml", c.source);
    // Taken after the source is written, so the comparison at the end covers the source as well as
    // the data files, and would notice a new file too.
    auto before = filesOf(dir.path());
    porsetup_test::Run run = porsetup({"build", dir.file("menu.yaml")}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.where), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(filesOf(dir.path()), before);
  }
}

// What the shell would silently ignore or get wrong: each trap an error at
// its line, every error of the run reported, exit status 1, nothing written.
TEST(SourceErrors, EveryTrapOfTheRunIsReportedAndNothingIsWritten) {
  // Unlike the cases above, a trap may have several sources, and its errors must match in full, so
  // a missing, extra or reordered message fails.
  struct Trap {
    const char* what;
    std::vector<std::pair<std::string, std::string>> sources;  // name, text
    std::string errors;                                         // the whole of stderr
  };
  // A valid rest for sources whose mistake is in the settings or colours. It is appended after
  // them, so the quoted line numbers do not depend on it.
  const std::string one = "options:\n  - title: One\n";
  // In the first trap, "+Asked" and "-+Asked too" have passwords as well but raise no error,
  // because a "+" counts after a leading "-" too. In the last, the errors of menu.yaml do not keep
  // more.yaml from being examined, and the messages follow the order of the sources.
  const Trap traps[] = {
      {"a password on a title without \"+\"",
       {{"menu.yaml", "options:\n  - title: Admin\n    password: secret\n  - title: -Sub\n    password: s\n"
                      "    suboptions:\n      - title: Child\n        password: c\n      - title: +Asked\n"
                      "        password: a\n  - title: -+Asked too\n    password: b\n"}},
       "menu.yaml:3: option 1 (key 1) password: the shell never asks for this password: the title does not begin "
       "with \"+\" (and PasswordAll is not Yes), so the option runs without it\n"
       "menu.yaml:5: option 2 (key 2) password: the shell never asks for this password: the title does not begin "
       "with \"+\" (and PasswordAll is not Yes), so the option runs without it\n"
       "menu.yaml:8: option 2 (key 2) sub-option 1 password: the shell never asks for this password: the title does "
       "not begin with \"+\" (and PasswordAll is not Yes), so the option runs without it\n"},
      {"a yes/no setting that is neither",
       {{"menu.yaml", "settings:\n  ShowClock: maybe\n  BlankType: Blank\n" + one}},
       "menu.yaml:2: settings ShowClock: \"maybe\" is none of \"Yes\", \"No\" (in any letters, or true, false)\n"
       "menu.yaml:3: settings BlankType: \"Blank\" is none of \"Message\", \"Program\", \"None\" (in any letters)\n"},
      {"colours outside their range",
       {{"menu.yaml", "colours:\n  MenuColours: [32, 0]\n  KeyLabelColours: [15, 8]\n" + one}},
       "menu.yaml:2: colours MenuColours: foreground 32 is outside 0-31\n"
       "menu.yaml:3: colours KeyLabelColours: background 8 is outside 0-7\n"},
      {"an unterminated quote", {{"menu.yaml", "options:\n  - title: \"Unclosed\n"}},
       "menu.yaml:2: option 1 (key 1) title: the quote \" opened here is never closed\n"},
      {"a delay that is no number", {{"menu.yaml", "settings:\n  BlankDelay: soon\n" + one}},
       "menu.yaml:2: settings BlankDelay: \"soon\" is no number of seconds from 0 to 32767\n"},
      {"every mistake of two sources",
       {{"menu.yaml", "settings:\n  RebootLock: nope\noptions:\n  - title: abcdefghijklmnopqrstuvwxyz\n"
                      "    descripton: x\n"},
        {"more.yaml", "menu: MORE\noptions:\n  - title: 'Unclosed\n"}},
       "menu.yaml:2: settings RebootLock: \"nope\" is none of \"Yes\", \"No\" (in any letters, or true, false)\n"
       "menu.yaml:4: option 1 (key 1) title: \"abcdefghijklmnopqrstuvwxyz\" is 26 characters long; at most 25 fit\n"
       "menu.yaml:5: option 1 (key 1): unknown key \"descripton\"; known here: commands description password "
       "suboptions title\n"
       "more.yaml:3: option 1 (key 1) title: the quote ' opened here is never closed\n"},
  };
  for (const Trap& t : traps) {
    SCOPED_TRACE(t.what);
    TempDir dir;
    dir.write("MENU.MNU", testkit::mnuFile({{"Old", {"old"}, "", ""}}));
    std::vector<std::string> args = {"build"};
    for (const auto& [name, text] : t.sources) {
      dir.write(name, text);
      // The order of the arguments is the order of the sources, which the last trap depends on.
      args.push_back(dir.file(name));
    }
    auto before = filesOf(dir.path());
    porsetup_test::Run run = porsetup(args, dir.path());
    EXPECT_EQ(run.status, 1);
    std::string errors = run.err;
    // The messages quote full paths, and the temporary directory has its own name in each run.
    // Every "directory/" is cut out, with 1 added for the slash, which leaves names such as
    // "menu.yaml:2:" to compare.
    for (size_t at; (at = errors.find(dir.path() + "/")) != std::string::npos;) errors.erase(at, dir.path().size() + 1);
    EXPECT_EQ(errors, t.errors);
    // Nothing may be announced as done on standard output when the build was refused.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(filesOf(dir.path()), before);
  }
}

TEST(SourceErrors, TheBinaryExitsWithOneAndLeavesTheDirectoryAlone) {
  TempDir dir;
  dir.write("menu.yaml", cases()[0].source);
  // The command changes into the directory first, since build is given no source here and has to
  // find menu.yaml itself. The pipe carries standard output alone, so 2>&1 is needed to catch the
  // error message.
  std::string command = "cd '" + dir.path() + "' && " PORSETUP_BINARY " build 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // pclose waits for the command and returns a wait status, not the exit code, hence WEXITSTATUS
  // below. The output was read to its end before this, so the command cannot be left blocked on a
  // full pipe.
  int status = ::pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(output.find("menu.yaml:3: option 1 (key 1) title"), std::string::npos) << output;
  // The one file is the source itself.
  EXPECT_EQ(filesOf(dir.path()).size(), 1u);
}

TEST(SourceErrors, TwoSourcesGivingTheSameFileWriteNothing) {
  TempDir dir;
  // An empty map is enough to make a source give macro.men.
  dir.write("a.yaml", options(1, "macros: {}\n"));
  // substr(11) drops the line "menu: MENU" with its line end, 6 + 4 + 1 characters, to make room
  // for another name. With different menu names, the macro file is what the two sources clash
  // over.
  dir.write("b.yaml", "menu: B\n" + options(1, "macros: {}\n").substr(11));
  porsetup_test::Run run = porsetup({"build", dir.file("a.yaml"), dir.file("b.yaml")}, dir.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("both give macro.men"), std::string::npos) << run.err;
  // Both sources are still there and nothing else, not even the menu of the first one.
  EXPECT_EQ(filesOf(dir.path()).size(), 2u);
}

}  // namespace

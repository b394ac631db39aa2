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

struct Case {
  const char* what;
  std::string source;
  std::string where;  // "menu.yaml:<line>: <field>"
  std::string message;
};

const std::vector<Case>& cases() {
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
    dir.write("MENU.MNU", testkit::mnuFile({{"Old", {"old"}, "", ""}}));
    dir.write("param.men", testkit::crlfLines({"MENU"}));
    dir.write("menu.yaml", c.source);
    auto before = filesOf(dir.path());
    porsetup_test::Run run = porsetup({"build", dir.file("menu.yaml")}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.where), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(filesOf(dir.path()), before);
  }
}

TEST(SourceErrors, TheBinaryExitsWithOneAndLeavesTheDirectoryAlone) {
  TempDir dir;
  dir.write("menu.yaml", cases()[0].source);
  std::string command = "cd '" + dir.path() + "' && " PORSETUP_BINARY " build 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  int status = ::pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(output.find("menu.yaml:3: option 1 (key 1) title"), std::string::npos) << output;
  EXPECT_EQ(filesOf(dir.path()).size(), 1u);
}

TEST(SourceErrors, TwoSourcesGivingTheSameFileWriteNothing) {
  TempDir dir;
  dir.write("a.yaml", options(1, "macros: {}\n"));
  dir.write("b.yaml", "menu: B\n" + options(1, "macros: {}\n").substr(11));
  porsetup_test::Run run = porsetup({"build", dir.file("a.yaml"), dir.file("b.yaml")}, dir.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("both give macro.men"), std::string::npos) << run.err;
  EXPECT_EQ(filesOf(dir.path()).size(), 2u);
}

}  // namespace

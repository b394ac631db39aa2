// A shared, read-only menu directory with a state directory of the user's
// own, and the locked session (--kiosk): no installer, no program prompt,
// the shell's data files never shown, refused passwords logged (and slowed
// down: password_back_off_test.cpp), launches logged.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "param_file.h"
#include "shell_run.h"

using testkit::crlfSplit;
using testkit::MenuOption;
using testkit::paramFile;
using testkit::ReadOnly;
using testkit::ShellRun;
using testkit::TempDir;
using testkit::kAltB;
using testkit::kAltF;
using testkit::kCtrlEnd;
namespace scan = platform::scan;

namespace {

TEST(StateDirectory, OptionsLaunchFromAReadOnlyMenuDirectory) {
  TempDir state;
  ShellRun s;
  s.writeMenu({{"Hello", {"echo hello", "echo again"}, "", ""}});
  s.dir.write("param.men", paramFile({{5, "Cumulative"}}));
  ReadOnly locked(s.dir.path());
  s.useStateDirectory(state.path());
  s.host.at(1).type("1");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(crlfSplit(state.read("doit.bat")), (std::vector<std::string>{"echo off", "echo hello", "echo again"}));
  EXPECT_EQ(crlfSplit(state.read("menu.log")).size(), 2u);
  // The run changed no setting, so there is no copy of param.men to keep.
  EXPECT_FALSE(state.exists("param.men"));
  EXPECT_FALSE(s.dir.exists("doit.bat"));
  EXPECT_FALSE(s.dir.exists("menu.log"));
}

TEST(StateDirectory, ASavedBlankMessageLandsThereAndIsReadBackFromThere) {
  TempDir state;
  const std::string authors = paramFile({{14, "The author's message"}});
  {
    ShellRun s;
    s.writeMenu({{"Hello", {"echo hello"}, "", ""}});
    s.dir.write("param.men", authors);
    ReadOnly locked(s.dir.path());
    s.useStateDirectory(state.path());
    s.host.at(1).key(kAltB);
    s.host.at(2).type("\r");
    s.host.at(3).type("Gone fishing").after(0.1).key(kCtrlEnd).after(0.1).type("\r");
    s.host.at(5).type("x");
    s.host.at(6).type("1");
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(crlfSplit(state.read("param.men")).at(13), "Gone fishing");
    EXPECT_EQ(s.dir.read("param.men"), authors) << "the author's settings stay as they were";
  }
  ShellRun next;
  next.writeMenu({{"Hello", {"echo hello"}, "", ""}});
  next.dir.write("param.men", authors);
  next.useStateDirectory(state.path());
  next.run(0.5);
  EXPECT_EQ(next.shell().settings.BlankMessage(), "Gone fishing");
}

// The user's copy keeps what the shell changed; the author's later
// settings (a password before every option, here) reach the user all the same.
TEST(StateDirectory, TheAuthorsSettingsReachTheUserOverTheCopy) {
  for (const bool kiosk : {false, true}) {
    TempDir state;
    state.write("param.men", paramFile({{1, "GAMES"}, {9, "No"}, {14, "Mine"}, {15, "sh"}}));
    ShellRun s;
    s.writeMenu({{"Hello", {"echo hello"}, "", ""}});
    s.writeMenu({{"Game", {"echo game"}, "", ""}}, {}, "GAMES");
    s.dir.write("param.men", paramFile({{2, "New banner"}, {9, "Yes"}, {15, "chromix"}}));
    s.useStateDirectory(state.path());
    s.shell().state.Kiosk = kiosk;
    s.run(0.5);
    shell::ShellSettings& settings = s.shell().settings;
    EXPECT_EQ(settings.MenuName(), "GAMES");
    EXPECT_EQ(settings.Banner(), "New banner");
    EXPECT_EQ(settings.PasswordAll(), "Yes");
    EXPECT_EQ(settings.BlankMessage(), "Mine");
    // A locked session runs the author's blank program, never the copy's.
    EXPECT_EQ(settings.BlankProgram(), kiosk ? "chromix" : "sh");
  }
}

// A menu planted where the user may write is never picked by the copy in a
// locked session: its menu name counts only as a name in the menu directory.
TEST(StateDirectory, ALockedSessionTakesTheCopysMenuOnlyFromTheMenuDirectory) {
  TempDir planted;
  planted.write("EVIL.MNU", testkit::mnuFile({{"Planted", {"sh"}, "", ""}}));
  for (const std::string& name : {planted.path() + "/EVIL", std::string("..\\EVIL"), std::string("C:EVIL")}) {
    for (const bool kiosk : {false, true}) {
      SCOPED_TRACE(name + (kiosk ? " (kiosk)" : ""));
      TempDir state;
      state.write("param.men", paramFile({{1, name}}));
      ShellRun s;
      s.writeMenu({{"Real", {"echo real"}, "", ""}});
      s.dir.write("param.men", paramFile({}));
      s.useStateDirectory(state.path());
      s.shell().state.Kiosk = kiosk;
      s.run(0.5);
      // Unlocked, the copy's menu is taken where it leads to one.
      const bool leadsToAMenu = name == planted.path() + "/EVIL";
      EXPECT_EQ(s.shell().settings.MenuName(), kiosk || !leadsToAMenu ? "MENU" : name);
    }
  }
}

// The copy's menu has gone since it was saved, or its name is empty: the
// start falls back to the author's menu, where it would otherwise stop at
// the missing-menu screen at every later login.
TEST(StateDirectory, ACopyNamingAMenuThatIsNotThereFallsBackToTheAuthors) {
  struct Case { const char* name; std::string copy; std::string shown; };
  const Case cases[] = {
      {"a menu that has gone", paramFile({{1, "GONE"}}), "MENU"},
      {"an empty menu file", paramFile({{1, "EMPTY"}}), "MENU"},
      {"an empty name", paramFile({{1, ""}}), "MENU"},
      {"an empty copy", "", "MENU"},
      {"a menu that is there", paramFile({{1, "GAMES"}}), "GAMES"},
  };
  for (const Case& c : cases) {
    for (const bool kiosk : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (kiosk ? " (kiosk)" : ""));
      TempDir state;
      state.write("param.men", c.copy);
      ShellRun s;
      s.writeMenu({{"Hello", {"echo hello"}, "", ""}});
      s.writeMenu({{"Game", {"echo game"}, "", ""}}, {}, "GAMES");
      s.dir.write("EMPTY.MNU", "");
      s.dir.write("param.men", paramFile({}));
      ReadOnly shared(s.dir.path());
      s.useStateDirectory(state.path());
      s.shell().state.Kiosk = kiosk;
      s.host.at(1).type("1");
      EXPECT_EQ(s.run(), 0);
      EXPECT_EQ(s.shell().settings.MenuName(), c.shown);
      EXPECT_EQ(crlfSplit(state.read("doit.bat")).at(1), c.shown == "MENU" ? "echo hello" : "echo game");
    }
  }
}

TEST(StateDirectory, OnlyTheFilesTheShellWritesAreReadFromIt) {
  TempDir state;
  ShellRun s;
  s.writeMenu({{"Real", {"echo real"}, "", ""}});
  state.write("MENU.MNU", testkit::mnuFile({{"Planted", {"sh"}, "", ""}}));
  s.useStateDirectory(state.path());
  s.host.at(1).type("1");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(crlfSplit(state.read("doit.bat")), (std::vector<std::string>{"echo off", "echo real"}));
}

TEST(Kiosk, AMissingMenuNamesTheDirectoryAndAKeyTriesAgain) {
  struct Case { const char* what; std::optional<std::string> menu; };
  const Case cases[] = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"short", std::string(100, ' ')},
      {"not whole records", std::string(701, ' ')},
  };
  for (const Case& c : cases) {
    ShellRun s;
    if (c.menu) s.dir.write("MENU.MNU", *c.menu);
    s.shell().state.Kiosk = true;
    s.host.at(1).call([&](platform::VirtualPc&) {
      EXPECT_EQ(s.row(1, 1, 34), "The menu MENU.MNU in the directory") << c.what << "\n" << s.dump();
      EXPECT_EQ(s.row(2, 1, static_cast<int>(s.dir.path().size())), s.dir.path());
      const std::string ask = "Please ask the administrator of this system to set it up.";
      EXPECT_EQ(s.row(4, 1, static_cast<int>(ask.size())), ask);
      EXPECT_EQ(s.dump().find("PORSETUP"), std::string::npos);
    });
    s.host.at(30).type("y");
    const int waitsBefore = s.host.waits();
    EXPECT_EQ(s.run(), 0) << c.what;
    EXPECT_GT(s.host.waits(), waitsBefore) << "the prompt waits for its key without spinning";
    EXPECT_EQ(s.pc().pendingTypeAhead(), "") << c.what;
    EXPECT_FALSE(s.dir.exists("param.men")) << c.what;
    EXPECT_EQ(s.dir.read("doit.bat"), "");
  }
}

void useInterpreter(ShellRun& s) {
  s.shell().blanker.CommandInterpreter = [] { return std::optional<std::string>("/bin/sh"); };
}

TEST(Kiosk, RunProgramOnBlankRunsTheAuthorsProgramWithoutAPrompt) {
  ShellRun s;
  s.writeMenu({{"Hello", {"echo hello"}, "", ""}});
  s.dir.write("param.men", paramFile({{15, "chromix"}}));
  s.shell().state.Kiosk = true;
  useInterpreter(s);
  bool promptShown = false;
  s.host.onProgram = [&](const platform::SimHost::ProgramRun&, platform::VirtualPc&) {
    s.host.advance(5);
    return 0;
  };
  s.host.at(1).key(kAltB);
  s.host.at(2).press(scan::Down).after(0.2).type("\r");
  s.host.at(2.5).call([&](platform::VirtualPc&) { promptShown = s.dump().find("Blank Program:") != std::string::npos; });
  EXPECT_EQ(s.run(), -1);
  EXPECT_FALSE(promptShown);
  ASSERT_EQ(s.host.programsRun().size(), 1u);
  EXPECT_EQ(s.host.programsRun()[0].argv, (std::vector<std::string>{"/bin/sh", "-c", "chromix"}));
  EXPECT_EQ(s.shell().settings.BlankProgram(), "chromix");
}

TEST(Kiosk, RunProgramOnBlankWithNoneSavedBlanksBlackAndTheMessagePromptStays) {
  ShellRun s;
  s.writeMenu({{"Hello", {"echo hello"}, "", ""}});
  s.shell().state.Kiosk = true;
  useInterpreter(s);
  s.host.at(1).key(kAltB);
  s.host.at(2).press(scan::Down).after(0.2).type("\r");
  s.host.at(4).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(s.shell().blanker.BlankActive);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(s.row(r), std::string(80, ' ')) << r;
  });
  s.host.at(5).type("x");
  s.host.at(6).key(kAltB);
  s.host.at(7).type("\r");
  s.host.at(8).call([&](platform::VirtualPc&) {
    EXPECT_NE(s.row(13).find("Blank Message: [Press any key"), std::string::npos) << s.dump();
  });
  EXPECT_EQ(s.run(), -1);
  EXPECT_TRUE(s.host.programsRun().empty());
}

TEST(Kiosk, TheViewerRefusesTheShellsDataFiles) {
  struct Case { std::string name; bool kiosk, shown; };
  const Case cases[] = {
      {"MENU.MNU", true, false},  {"menu.mnu", true, false},   {"GAMES.MN2", true, false},
      {"psw.men", true, false},   {"PARAM.MEN", true, false},  {"colors.men", true, false},
      {"macro.men", true, false}, {"auto.men", true, false},   {"MENU.MNU.", true, false},
      {"notes.txt", true, true},  {"MENU.MNU", false, true},   {"psw.men", false, true},
      // Links that lead to a data file under another name, here or elsewhere.
      {"m.txt", true, false},     {"other.txt", true, false},  {"m.txt", false, true},
      {"n.txt", true, true},
  };
  for (const Case& c : cases) {
    ShellRun s;
    s.writeMenu({{"View", {"%" + c.name}, "", ""}});
    for (const char* f : {"GAMES.MN2", "psw.men", "colors.men", "macro.men", "auto.men", "notes.txt"})
      s.dir.write(f, "1\r\n");
    TempDir elsewhere;
    elsewhere.write("MENU.MNU", "x");
    ASSERT_EQ(::symlink("MENU.MNU", s.dir.file("m.txt").c_str()), 0);
    ASSERT_EQ(::symlink(elsewhere.file("MENU.MNU").c_str(), s.dir.file("other.txt").c_str()), 0);
    ASSERT_EQ(::symlink("notes.txt", s.dir.file("n.txt").c_str()), 0);
    s.dir.write("param.men", paramFile({}));
    s.shell().state.Kiosk = c.kiosk;
    s.host.at(1).type("1");
    s.host.at(2).call([&](platform::VirtualPc&) {
      const bool viewer = s.row(21, 17, 20) == "( Push Alt-S to chan";
      const bool refused = s.row(12).find("does not exist.") != std::string::npos;
      EXPECT_EQ(viewer, c.shown) << c.name << " kiosk " << c.kiosk << "\n" << s.dump();
      EXPECT_EQ(refused, !c.shown) << c.name;
    });
    EXPECT_EQ(s.run(), -1);
  }
}

TEST(Kiosk, ThePickerListsNoneOfTheShellsDataFiles) {
  ShellRun s;
  s.writeMenu({{"Type", {"*type"}, "", ""}});
  for (const char* f : {"psw.men", "colors.men", "macro.men", "auto.men", "notes.txt"}) s.dir.write(f, "1");
  s.dir.write("param.men", paramFile({}));
  s.shell().state.Kiosk = true;
  s.host.at(1).type("1");
  s.host.at(2).key(kAltF);
  s.host.at(2.5).key(kCtrlEnd).type("*.*\r");
  s.host.at(3).call([&](platform::VirtualPc&) {
    // notes.txt and doit.bat (which the shell empties at its start).
    EXPECT_EQ(s.row(7, 21, 20), "(  2 file(s) found )") << s.dump();
    EXPECT_EQ(s.dump().find("MENU.MNU"), std::string::npos);
    EXPECT_EQ(s.dump().find("psw.men"), std::string::npos);
  });
  EXPECT_EQ(s.run(), -1);
}

TEST(SystemLog, LaunchesAndRefusedPasswordsButNeverTheTypedPassword) {
  for (const bool logging : {true, false}) {
    ShellRun s;
    s.writeMenu({{"+Admin", {"echo admin"}, "", "secret"}, {"Echo it", {"*echo"}, "", ""}});
    s.shell().state.SystemLog = logging;
    s.host.at(1).type("1").after(0.3).type("guess\r");
    s.host.at(3).type("2");
    s.host.at(4).type("a \"b\" c\r");
    EXPECT_EQ(s.run(), 0);
    if (!logging) {
      EXPECT_TRUE(s.host.systemLogLines().empty());
      continue;
    }
    const auto& lines = s.host.systemLogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].topic, platform::LogTopic::RefusedPassword);
    EXPECT_EQ(lines[0].event, "refused password at option \"+Admin\" menu=MENU");
    EXPECT_EQ(lines[1].topic, platform::LogTopic::Launch);
    EXPECT_EQ(lines[1].event, "launch menu=MENU option=\"Echo it\" arguments=\"a \\\"b\\\" c\"");
    for (const auto& line : lines) EXPECT_EQ(line.event.find("guess"), std::string::npos);
  }
}

}  // namespace

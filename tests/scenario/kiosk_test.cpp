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

// Checks both sides of the split: what a launch writes turns up in the state directory, and
// nothing new turns up beside the menu.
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
  // Two lines: one for entering the shell and one for leaving it to the option.
  EXPECT_EQ(crlfSplit(state.read("menu.log")).size(), 2u);
  // The run changed no setting, so there is no copy of param.men to keep.
  EXPECT_FALSE(state.exists("param.men"));
  EXPECT_FALSE(s.dir.exists("doit.bat"));
  EXPECT_FALSE(s.dir.exists("menu.log"));
}

// Needs two sessions that share one state directory: the first saves a message, the second starts
// afresh and has to find it.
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
    // Ctrl-End stands between the text and Enter because the 12 characters typed are shorter than
    // the 20 of the message they replace; the exact comparison below would catch a leftover tail.
    s.host.at(3).type("Gone fishing").after(0.1).key(kCtrlEnd).after(0.1).type("\r");
    // The first key goes to the blanked screen, so the option key follows as a separate stroke a
    // second later.
    s.host.at(5).type("x");
    s.host.at(6).type("1");
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(crlfSplit(state.read("param.men")).at(13), "Gone fishing");
    EXPECT_EQ(s.dir.read("param.men"), authors) << "the author's settings stay as they were";
  }
  // A new menu directory with the author's unchanged file: "Gone fishing" can then have come from
  // the state directory alone.
  ShellRun next;
  next.writeMenu({{"Hello", {"echo hello"}, "", ""}});
  next.dir.write("param.men", authors);
  next.useStateDirectory(state.path());
  // Half a second is enough for start-up to read the settings, and no key is queued.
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
    // GAMES has to exist in the menu directory, or the locked pass would have no ground to accept
    // the copy's menu name.
    s.writeMenu({{"Game", {"echo game"}, "", ""}}, {}, "GAMES");
    s.dir.write("param.men", paramFile({{2, "New banner"}, {9, "Yes"}, {15, "chromix"}}));
    s.useStateDirectory(state.path());
    // Set before run(), because the lock decides how the two settings files are merged at
    // start-up.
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

// The planted menu has the same file name as the real one, so the launched command tells which of
// the two was read: "echo real" or "sh".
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
  // An empty optional means that no file is written, while an empty string writes a file of zero
  // bytes; the two take different paths to the same message.
  struct Case { const char* what; std::optional<std::string> menu; };
  const Case cases[] = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"short", std::string(100, ' ')},
      {"not whole records", std::string(701, ' ')},
  };
  // The last case has 701 bytes, a prime number, so no record size from 2 to 700 divides it
  // evenly.
  for (const Case& c : cases) {
    ShellRun s;
    if (c.menu) s.dir.write("MENU.MNU", *c.menu);
    s.shell().state.Kiosk = true;
    s.host.at(1).call([&](platform::VirtualPc&) {
      EXPECT_EQ(s.row(1, 1, 34), "The menu MENU.MNU in the directory") << c.what << "\n" << s.dump();
      // The width comes from the path itself, as the length of a temporary directory's name is not
      // fixed.
      EXPECT_EQ(s.row(2, 1, static_cast<int>(s.dir.path().size())), s.dir.path());
      const std::string ask = "Please ask the administrator of this system to set it up.";
      EXPECT_EQ(s.row(4, 1, static_cast<int>(ask.size())), ask);
      // The setup program must not be named on the locked screen, where the user is sent to the
      // administrator instead.
      EXPECT_EQ(s.dump().find("PORSETUP"), std::string::npos);
    });
    s.host.at(30).type("y");
    const int waitsBefore = s.host.waits();
    EXPECT_EQ(s.run(), 0) << c.what;
    // Queuing the key at 30 s leaves a long idle stretch; a higher count shows that the shell
    // handed time back to the host during it.
    EXPECT_GT(s.host.waits(), waitsBefore) << "the prompt waits for its key without spinning";
    EXPECT_EQ(s.pc().pendingTypeAhead(), "") << c.what;
    // A normal run creates a missing param.men on its way out; one that found no usable menu must
    // leave the directory without it.
    EXPECT_FALSE(s.dir.exists("param.men")) << c.what;
    EXPECT_EQ(s.dir.read("doit.bat"), "");
  }
}

// Fixes the interpreter's path, so that the expected argument list does not depend on the machine
// running the test.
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
  // Stands in for the real program: nothing is started, the simulated clock moves on 5 s and the
  // exit status is 0.
  s.host.onProgram = [&](const platform::SimHost::ProgramRun&, platform::VirtualPc&) {
    s.host.advance(5);
    return 0;
  };
  s.host.at(1).key(kAltB);
  // Down moves from the message choice to the program choice before Enter takes it.
  s.host.at(2).press(scan::Down).after(0.2).type("\r");
  // The result goes into a flag that is judged after the run. A prompt, had one opened, would
  // still be waiting for its answer at this time.
  s.host.at(2.5).call([&](platform::VirtualPc&) { promptShown = s.dump().find("Blank Program:") != std::string::npos; });
  EXPECT_EQ(s.run(), -1);
  EXPECT_FALSE(promptShown);
  // ASSERT rather than EXPECT, because the next line indexes the first entry and must not run on
  // an empty list.
  ASSERT_EQ(s.host.programsRun().size(), 1u);
  // The saved text is passed as one argument after -c, so the interpreter does the splitting into
  // words.
  EXPECT_EQ(s.host.programsRun()[0].argv, (std::vector<std::string>{"/bin/sh", "-c", "chromix"}));
  EXPECT_EQ(s.shell().settings.BlankProgram(), "chromix");
}

// Without a saved program there is nothing to run and, under the lock, no prompt to name one, so
// the screen goes black. The second half shows that the message choice still opens its prompt.
TEST(Kiosk, RunProgramOnBlankWithNoneSavedBlanksBlackAndTheMessagePromptStays) {
  ShellRun s;
  s.writeMenu({{"Hello", {"echo hello"}, "", ""}});
  s.shell().state.Kiosk = true;
  useInterpreter(s);
  s.host.at(1).key(kAltB);
  s.host.at(2).press(scan::Down).after(0.2).type("\r");
  s.host.at(4).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(s.shell().blanker.BlankActive);
    // The default message would show up here too: 25 rows of 80 blanks leave no room for it.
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

bool viewerShown(const ShellRun& s) { return s.row(21, 17, 20) == "( Push Alt-S to chan"; }
bool doesNotExist(const ShellRun& s) { return s.row(12).find("does not exist.") != std::string::npos; }

// Data files are known as the files they are: by any name that leads to
// them (a link here or elsewhere, a name in other letters), and so is a file
// of a data file's name in another directory (another menu's), by a link to
// it; a copy under another name is a file of its own. The state
// directory's are known as well, and nothing on /proc is shown.
TEST(Kiosk, TheViewerRefusesTheShellsDataFilesByWhatTheyAre) {
  struct Case { std::string name; bool kiosk, shown; };
  const Case cases[] = {
      {"MENU.MNU", true, false},  {"menu.mnu", true, false},    {"GAMES.MN2", true, false},
      {"psw.men", true, false},   {"PARAM.MEN", true, false},   {"colors.men", true, false},
      {"macro.men", true, false}, {"auto.men", true, false},    {"MENU.MNU.", true, false},
      {"notes.txt", true, true},  {"MENU.MNU", false, true},    {"psw.men", false, true},
      // A symbolic link and a hard link to a data file, a copy of one.
      {"m.txt", true, false},     {"h.txt", true, false},       {"copy.txt", true, true},
      {"m.txt", false, true},     {"h.txt", false, true},       {"n.txt", true, true},
      // A file named as a data file, in a directory of no menu, by a link.
      {"other.txt", true, false}, {"other.txt", false, true},
      // The settings in the state directory, by a link in the menu directory.
      {"state.txt", true, false}, {"state.txt", false, true},
      // /proc, by its name and by a link to it.
      {"/proc/self/status", true, false}, {"//proc/self/status", true, false},
      {"self/status", true, false},       {"/proc/self/status", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + (c.kiosk ? " (kiosk)" : ""));
    ShellRun s;
    TempDir state;
    s.useStateDirectory(state.path());
    state.write("param.men", paramFile({}));
    s.writeMenu({{"View", {"%" + c.name}, "", ""}});
    for (const char* f : {"GAMES.MN2", "psw.men", "colors.men", "macro.men", "auto.men", "notes.txt", "copy.txt"})
      s.dir.write(f, "1\r\n");
    TempDir elsewhere;
    elsewhere.write("MENU.MNU", "x");
    ASSERT_EQ(::symlink("MENU.MNU", s.dir.file("m.txt").c_str()), 0);
    ASSERT_EQ(::link(s.dir.file("psw.men").c_str(), s.dir.file("h.txt").c_str()), 0);
    ASSERT_EQ(::symlink(elsewhere.file("MENU.MNU").c_str(), s.dir.file("other.txt").c_str()), 0);
    ASSERT_EQ(::symlink("notes.txt", s.dir.file("n.txt").c_str()), 0);
    ASSERT_EQ(::symlink(state.file("param.men").c_str(), s.dir.file("state.txt").c_str()), 0);
    ASSERT_EQ(::symlink("/proc/self", s.dir.file("self").c_str()), 0);
    s.dir.write("param.men", paramFile({}));
    s.shell().state.Kiosk = c.kiosk;
    s.host.at(1).type("1");
    s.host.at(2).call([&](platform::VirtualPc&) {
      EXPECT_EQ(viewerShown(s), c.shown) << s.dump();
      EXPECT_EQ(doesNotExist(s), !c.shown);
    });
    EXPECT_EQ(s.run(), -1);
  }
}

// The descriptor the shell holds a file open by.
int descriptorOf(const std::string& path) {
  struct stat file, held;
  if (::stat(path.c_str(), &file) != 0) return -1;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(entry.path().filename());
    if (::fstat(fd, &held) == 0 && held.st_dev == file.st_dev && held.st_ino == file.st_ino) return fd;
  }
  return -1;
}

// A rebuild renames new menu files over the old ones while the shell runs;
// the shell still holds the old menu open, passwords and all. A locked
// session shows it neither by its descriptor's name nor by a hard link that
// was made before the rebuild.
TEST(Kiosk, TheViewerRefusesTheOldMenuARebuildLeftOpen) {
  for (const bool kiosk : {true, false}) {
    for (const bool byDescriptor : {true, false}) {
      SCOPED_TRACE(std::string(byDescriptor ? "descriptor" : "hard link") + (kiosk ? " (kiosk)" : ""));
      ShellRun s;
      s.writeMenu({{"+Admin", {"echo admin"}, "", "hunter2"}});
      s.dir.write("param.men", paramFile({}));
      TempDir elsewhere;
      ASSERT_EQ(::link(s.dir.file("MENU.MNU").c_str(), elsewhere.file("old").c_str()), 0);
      s.shell().state.Kiosk = kiosk;
      s.host.at(1).call([&](platform::VirtualPc&) {
        s.dir.write("MENU.MNU.new", testkit::mnuFile({{"New", {"echo new"}, "", ""}}));
        ASSERT_EQ(::rename(s.dir.file("MENU.MNU.new").c_str(), s.dir.file("MENU.MNU").c_str()), 0);
        const int held = descriptorOf(elsewhere.file("old"));
        ASSERT_GE(held, 0);
        const std::string name = byDescriptor ? "/proc/self/fd/" + std::to_string(held) : elsewhere.file("old");
        s.host.at(1.5).key(testkit::kAltV).after(0.3).key(kCtrlEnd).type(name + "\r");
      });
      s.host.at(3).call([&](platform::VirtualPc&) {
        EXPECT_EQ(viewerShown(s), !kiosk) << s.dump();
        EXPECT_EQ(doesNotExist(s), kiosk);
      });
      EXPECT_EQ(s.run(), -1);
    }
  }
}

// The picker of a locked session offers none of the files the viewer
// refuses: data files by any name, the files the shell holds open, nothing
// of /proc.
TEST(Kiosk, ThePickerOffersNoneOfTheFilesTheViewerRefuses) {
  struct Case { std::string spec, title; };
  const Case cases[] = {
      {"*.*", "(  2 file(s) found )"},
      {"/proc/self/*", "No matching files found."},
      {"/dev/fd/*", "No matching files found."},
      {"self/*", "No matching files found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec);
    ShellRun s;
    s.writeMenu({{"Type", {"*type"}, "", ""}});
    for (const char* f : {"psw.men", "colors.men", "macro.men", "auto.men", "notes.txt", "copy.txt"}) s.dir.write(f, "1");
    ASSERT_EQ(::link(s.dir.file("psw.men").c_str(), s.dir.file("h.txt").c_str()), 0);
    ASSERT_EQ(::symlink("/proc/self", s.dir.file("self").c_str()), 0);
    s.dir.write("param.men", paramFile({}));
    s.shell().state.Kiosk = true;
    s.host.at(1).type("1");
    s.host.at(2).key(kAltF);
    s.host.at(2.5).key(kCtrlEnd).type(c.spec + "\r");
    s.host.at(3).call([&](platform::VirtualPc&) {
      EXPECT_NE(s.dump().find(c.title), std::string::npos) << s.dump();
      for (const char* hidden : {"MENU.MNU", "psw.men", "h.txt", "doit.bat"}) EXPECT_EQ(s.dump().find(hidden), std::string::npos) << hidden;
    });
    EXPECT_EQ(s.run(), -1);
  }
}

TEST(SystemLog, LaunchesAndRefusedPasswordsButNeverTheTypedPassword) {
  for (const bool logging : {true, false}) {
    ShellRun s;
    // The "+" option asks for a password and the "*" option for arguments, which gives one line of
    // each topic.
    s.writeMenu({{"+Admin", {"echo admin"}, "", "secret"}, {"Echo it", {"*echo"}, "", ""}});
    s.shell().state.SystemLog = logging;
    s.host.at(1).type("1").after(0.3).type("guess\r");
    // The refusal clears at about 2.06 s, so this key reaches the menu.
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
    // Quotes inside the arguments are escaped with a backslash, so the closing quote of the field
    // stays recognisable: a "b" c becomes a \"b\" c.
    EXPECT_EQ(lines[1].event, "launch menu=MENU option=\"Echo it\" arguments=\"a \\\"b\\\" c\"");
    for (const auto& line : lines) EXPECT_EQ(line.event.find("guess"), std::string::npos);
  }
}

}  // namespace

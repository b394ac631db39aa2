// File operations that fail: the settings save, doit.bat, the usage log and
// every file the shell reads. Nothing the user had is lost, nothing runs
// that was not written whole, and nothing is shown that the file does not say.
#include <gtest/gtest.h>

#include "param_file.h"
#include "shell_run.h"

using platform::FileOp;
using testkit::crlfLines;
using testkit::crlfSplit;
using testkit::MenuOption;
using testkit::ShellRun;
using testkit::kAltA;
using testkit::kAltM;
namespace doserr = platform::doserr;

namespace {

// A fault: `count` operations fail once `after` of them went through.
struct Fault {
  // Shown in the trace when a check fails. The batch file test also builds the expected notice
  // from it, so there it must be the shell's own wording, such as "disk full".
  const char* what;
  FileOp op;
  // Some tests compare this text to choose their settings or expectations, so a change to its
  // spelling, the leading slash included, can switch the branch taken.
  const char* suffix;
  int error;
  // With the defaults the first matching operation fails and later ones succeed. A count of 1 with
  // `after` 2 lets two through, fails the third and lets the fourth succeed.
  int count = 1;
  int after = 0;
};

// Passes on everything but `what`, which serves the messages only. Call it before run(), since the
// start-up already touches these files.
void inject(ShellRun& s, const Fault& f) { s.host.failFileOp(f.op, f.suffix, f.error, f.count, f.after); }

// A plain count, not a flag: it stands for "every time" as long as one run makes fewer than 1000
// matching operations.
constexpr int Always = 1000;
// The text is 62 characters long and the tests read exactly 62 cells of row 1, so a change of
// wording needs a change of that width too.
const char* const kMissingMenu = "MENU.MNU is not in current directory or is blank. Run PORSETUP";

bool menuShown(const ShellRun& s) { return s.row(2, 35, 12) == "Porticor 4.7"; }
// Searches the whole row, so the column of the notice is left open, unlike the checks that read a
// fixed span.
bool noticeAt(const ShellRun& s, int row, const std::string& text) {
  return s.row(row).find(text) != std::string::npos;
}

// --- What the shell writes ------------------------------------------------------------

TEST(Faults, AFailedSettingsSaveLeavesTheOldFileWholeAndTheLaunchGoesOn) {
  // One fault for each step of the save, in order: create, write, close, rename. The first three
  // hit the temporary file; the rename is matched by the name it would give.
  const Fault faults[] = {
      {"no permission to create the new file", FileOp::Create, "param.men.new", doserr::AccessDenied},
      {"no space for it", FileOp::Write, "param.men.new", doserr::DiskFull},
      {"its data lost at the close", FileOp::Close, "param.men.new", doserr::WriteFault},
      {"no permission to put it in place", FileOp::Rename, "/param.men", doserr::AccessDenied},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.what);
    ShellRun s;
    s.writeMenu({{"Option", {"run it"}, "", ""}});
    const std::string old = testkit::paramFile({{2, "Old banner"}, {13, "45"}});
    s.dir.write("param.men", old);
    inject(s, f);
    s.host.at(1).type("1");
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(s.dir.read("param.men"), old);
    // The old contents alone would not show a half-made param.men.new left beside them.
    EXPECT_FALSE(s.dir.holdsTemporaryFile());
    EXPECT_EQ(s.dir.read("doit.bat"), "echo off\r\nrun it\r\n");
  }
}

TEST(Faults, AFailedSettingsSaveAtTheInstallerPromptLeavesTheOldFileWhole) {
  // No menu is written, which is what brings the run to the installer prompt.
  ShellRun s;
  // Line 13 below the minimum is written back raised: the save has bytes to write.
  const std::string old = testkit::paramFile({{2, "Old banner"}, {13, "45"}});
  s.dir.write("param.men", old);
  s.host.failFileOp(FileOp::Write, "param.men.new", doserr::DiskFull);
  s.host.at(1).type("y");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(s.row(1, 1, 62), kMissingMenu);
  // The "y" leaves the installer's command, with its Enter, in the keyboard buffer when the shell
  // ends. The failed save must not hold that up.
  EXPECT_EQ(s.pc().pendingTypeAhead(), "PORSETUP\r");
  EXPECT_EQ(s.dir.read("param.men"), old);
  EXPECT_FALSE(s.dir.holdsTemporaryFile());
}

TEST(Faults, ABatchFileThatCannotBeWrittenIsReportedNothingRunsAndTheNextTryWorks) {
  // The batch file is made whole under a temporary name, then renamed into
  // place: whichever step fails, the file the start-up emptied stays empty.
  const Fault faults[] = {
      {"access denied", FileOp::Create, "doit.bat.new", doserr::AccessDenied},
      {"disk full", FileOp::Write, "doit.bat.new", doserr::DiskFull},
      {"write fault", FileOp::Close, "doit.bat.new", doserr::WriteFault},
      {"access denied", FileOp::Rename, "/doit.bat", doserr::AccessDenied},
  };
  for (const Fault& f : faults) {
    // "access denied" occurs twice in the table, for the create and for the rename, so the file
    // name is needed to tell the two apart.
    SCOPED_TRACE(std::string(f.what) + " on " + f.suffix);
    ShellRun s;
    s.writeMenu({{"Option", {"first", "second"}, "", ""}});
    s.dir.write("param.men", testkit::paramFile({{5, "Cumulative"}}));
    // These faults fire once only, which is why the second try at 5 s can succeed without anything
    // being reset.
    inject(s, f);
    s.host.at(1).type("1");
    // Runs inside run(), while the notice is still on the screen. Checks placed after run() would
    // see only the outcome of the second try.
    s.host.at(2).call([&](platform::VirtualPc&) {
      EXPECT_TRUE(noticeAt(s, 12, "doit.bat cannot be written: " + std::string(f.what) + ".")) << s.dump();
      EXPECT_TRUE(noticeAt(s, 13, "The option was not started."));
      EXPECT_EQ(s.dir.read("doit.bat"), "") << "nothing half written is left to run";
      EXPECT_FALSE(s.dir.holdsTemporaryFile());
      // The one line is the entry line; a logged exit would make two.
      EXPECT_EQ(crlfSplit(s.dir.read("menu.log")).size(), 1u) << "no exit is logged";
    });
    // The Enter answers the notice. The menu has to be back before the "1" at 5 s, or that key
    // would not choose the option.
    s.host.at(3).type("\r");
    s.host.at(4).call([&](platform::VirtualPc&) {
      EXPECT_TRUE(menuShown(s)) << s.dump();
      EXPECT_EQ(s.row(7, 17, 6), "Option");
    });
    s.host.at(5).type("1");
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(s.dir.read("doit.bat"), "echo off\r\nfirst\r\nsecond\r\n");
  }
}

TEST(Faults, ABatchFileThatCannotBeRemovedAtStartIsNotLeftToRunAgain) {
  ShellRun s;  // no menu: the run ends at the installer prompt, launching nothing
  s.dir.write("doit.bat", "echo off\r\nformat c:\r\n");
  s.host.failFileOp(FileOp::Delete, "/doit.bat", doserr::AccessDenied);
  // Declining ends the run with 0, just as accepting does in the test above, so the result alone
  // says nothing about the batch file.
  s.host.at(1).type("n");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(s.row(1, 1, 62), kMissingMenu);
  EXPECT_EQ(s.dir.read("doit.bat"), "") << "emptied instead";
}

TEST(Faults, ALogThatCannotBeWrittenStopsNothing) {
  // The writes are told apart by `after`: with 0 the entry line fails, with 1 the entry line goes
  // through and the exit line fails. The daily rows need the default clock of ShellRun to yield
  // log03-07.men; under another name the fault would never fire and the rows would pass untested.
  const Fault faults[] = {
      {"no permission to open it", FileOp::Open, "/menu.log", doserr::AccessDenied, Always},
      {"no space for the entry line", FileOp::Write, "/menu.log", doserr::DiskFull},
      {"no space for the exit line", FileOp::Write, "/menu.log", doserr::DiskFull, 1, 1},
      {"no space at all", FileOp::Write, "/menu.log", doserr::DiskFull, Always},
      {"lost at the close", FileOp::Close, "/menu.log", doserr::WriteFault, Always},
      {"the daily log, no permission", FileOp::Open, "/log03-07.men", doserr::AccessDenied, Always},
      {"the daily log, no space", FileOp::Write, "/log03-07.men", doserr::DiskFull, Always},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.what);
    ShellRun s;
    s.writeMenu({{"Option", {"run it"}, "", ""}});
    // The setting must select the log that the fault is aimed at, otherwise the failing file would
    // not be used at all.
    const bool daily = std::string(f.suffix) != "/menu.log";
    s.dir.write("param.men", testkit::paramFile({{5, daily ? "Daily" : "Cumulative"}}));
    inject(s, f);
    s.host.at(1).type("1");
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(s.dir.read("doit.bat"), "echo off\r\nrun it\r\n");
    EXPECT_EQ(crlfSplit(s.dir.read("param.men"))[4], daily ? "Daily" : "Cumulative");
  }
}

// --- The menu files -------------------------------------------------------------------

TEST(Faults, AMenuFileThatCannotBeReadAtStartEndsAtTheInstallerPrompt) {
  const Fault faults[] = {
      {"no permission", FileOp::Open, "/MENU.MNU", doserr::AccessDenied, Always},
      {"a read error at the first record", FileOp::Read, "/MENU.MNU", doserr::ReadFault},
      {"a read error at the third record", FileOp::Read, "/MENU.MNU", doserr::ReadFault, 1, 2},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.what);
    ShellRun s;
    // Three options are needed for the last fault: after two good reads the third record fails,
    // and the two already loaded must not appear as a shortened menu.
    s.writeMenu({{"One", {"one"}, "", ""}, {"Two", {"two"}, "", ""}, {"Three", {"three"}, "", ""}});
    inject(s, f);
    s.host.at(1).type("n");
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(s.row(1, 1, 62), kMissingMenu) << s.dump();
    EXPECT_EQ(s.dir.read("doit.bat"), "");
  }
}

TEST(Faults, AnOptionWhoseRecordCannotBeReadIsReportedAndNotStarted) {
  struct Case {
    const char* what;
    // Its own `what` stays empty, since the trace takes the one of the Case.
    Fault fault;
    std::vector<MenuOption> options;
    std::vector<testkit::SubOption> subs;
    std::string keys;
    std::string notice;
  };
  // With two main records the load uses two reads, so `after` is 2 and the third read, made by the
  // launch, fails. The sub-menu file has one record, so there `after` is 1. Adding an option to a
  // case means raising its number.
  const Case cases[] = {
      // Loading the table reads each record once; the launch reads it again.
      {"a main option",
       {"", FileOp::Read, "/MENU.MNU", doserr::ReadFault, 1, 2},
       {{"One", {"one"}, "", ""}, {"Two", {"two"}, "", ""}},
       {},
       "2",
       "MENU.MNU cannot be read: read fault."},
      {"a sub-option",
       {"", FileOp::Read, "/MENU.MN2", doserr::ReadFault, 1, 1},
       {{"-Tools", {}, "", ""}},
       {{"-Tools", "Editor", {"edit"}, "", ""}},
       "1\r",
       "MENU.MN2 cannot be read: read fault."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellRun s;
    s.writeMenu(c.options, c.subs);
    s.dir.write("param.men", testkit::paramFile({{5, "Cumulative"}}));
    inject(s, c.fault);
    // The first key goes alone and the rest half a second later, so that the sub-menu is open when
    // its Enter arrives.
    s.host.at(1).type(c.keys.substr(0, 1));
    if (c.keys.size() > 1) s.host.at(1.5).type(c.keys.substr(1));
    s.host.at(2.5).call([&](platform::VirtualPc&) {
      EXPECT_TRUE(noticeAt(s, 12, c.notice)) << s.dump();
      EXPECT_TRUE(noticeAt(s, 13, "The option was not started."));
    });
    // No option was started, so the script runs out with the shell still up. That gives -1, where
    // a launch gives 0.
    EXPECT_EQ(s.run(), -1);
    EXPECT_EQ(s.dir.read("doit.bat"), "");
    EXPECT_EQ(crlfSplit(s.dir.read("menu.log")).size(), 1u) << "no exit is logged";
  }
}

TEST(Faults, ASubMenuFileThatCannotBeReadGivesNoSubMenusAsAMissingOne) {
  // The read of the first record fails, or of the second, after the first
  // was taken into its group; or of the third, which no group takes.
  for (int readsBefore : {0, 1, 2}) {
    SCOPED_TRACE(readsBefore);
    ShellRun s;
    s.writeMenu({{"-Tools", {}, "", ""}, {"Two", {"two"}, "", ""}},
                {{"-Tools", "Editor", {"edit"}, "", ""},
                 {"-Tools", "Linker", {"link"}, "", ""},
                 {"-Other", "Loose", {"loose"}, "", ""}});
    s.host.failFileOp(FileOp::Read, "/MENU.MN2", doserr::ReadFault, 1, readsBefore);
    s.host.at(1).type("1");
    // Had the group kept its first record, this Enter would start Editor and fill doit.bat.
    s.host.at(1.5).type("\r");
    EXPECT_EQ(s.run(), -1);
    // Slots 1 and 2 are where Editor and Linker would stand, and 0 marks an unused slot. Both are
    // checked because a late fault could leave the group partly filled.
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(s.shell().menus.SubMenuTable[1][k].RecordNumber, 0) << k;
    EXPECT_EQ(s.dir.read("doit.bat"), "");
  }
}

// --- Settings and colours ---------------------------------------------------------------

TEST(Faults, UnreadableSettingsAndColoursCountAsMissingAndAreKept) {
  const Fault faults[] = {
      {"param.men, no permission", FileOp::Open, "/param.men", doserr::AccessDenied, Always},
      {"param.men, a read error", FileOp::Read, "/param.men", doserr::ReadFault, Always},
      {"colors.men, no permission", FileOp::Open, "/colors.men", doserr::AccessDenied, Always},
      {"colors.men, a read error", FileOp::Read, "/colors.men", doserr::ReadFault, Always},
  };
  const std::string param = testkit::paramFile({{2, "My own banner"}});
  // The first pair is foreground 12 on background 0, which makes the attribute 0 * 16 + 12 = 0x0C.
  const std::string colours = "12, 0\r\n15, 4\r\n";
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.what);
    ShellRun s;
    s.writeMenu({{"Option", {"run it"}, "", ""}});
    s.dir.write("param.men", param);
    s.dir.write("colors.men", colours);
    inject(s, f);
    const bool settingsFault = std::string(f.suffix) == "/param.men";
    s.host.at(1).call([&](platform::VirtualPc&) {
      // The banner must be seen exactly when param.men could be read, so one comparison covers
      // both kinds of fault.
      EXPECT_EQ(s.row(4).find("My own banner") != std::string::npos, !settingsFault) << s.dump();
      // Only one file fails in each run and the other must still count. With param.men unreadable
      // the user's colours give 0x0C; with colors.men unreadable the built-in palette gives 0x1E.
      EXPECT_EQ(s.shell().colours.attribute(shell::MenuColours), settingsFault ? 0x0C : 0x1E);
    });
    s.host.at(2).type("1");
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(s.dir.read("doit.bat"), "echo off\r\nrun it\r\n");
    // When param.men is readable the launch may save it anew with other bytes, so the exact
    // comparison is made for the settings faults only.
    if (settingsFault) {
      EXPECT_EQ(s.dir.read("param.men"), param) << "the settings it could not read are kept";
    }
    EXPECT_EQ(s.dir.read("colors.men"), colours);
  }
}

TEST(Faults, AShortColourFileThatCannotBeDeletedStillGivesThePalette) {
  ShellRun s;
  s.writeMenu({{"Option", {"run it"}, "", ""}});
  // Taken as a pair, the leading 1,2 would give 0x21, so the 0x1E expected below shows that
  // nothing of the short file was used.
  s.dir.write("colors.men", "1,2,3,4,5");
  s.host.failFileOp(FileOp::Delete, "/colors.men", doserr::AccessDenied);
  // No key is needed: the colours are settled during start-up, and the shell is looked at
  // afterwards.
  s.run(0.5);
  EXPECT_EQ(s.shell().colours.attribute(shell::MenuColours), 0x1E);
  EXPECT_EQ(s.shell().colours.attribute(shell::KeyLabelColours), 0x4F);
}

// --- Macros, schedule and password ------------------------------------------------------

TEST(Faults, AMacroFileReadErrorLeavesThatMacroEmptyAndTheOthersAsWritten) {
  ShellRun s;
  s.writeMenu({{"One", {"one"}, "", ""}});
  s.dir.write("macro.men", testkit::macroFile({"f1", "f2", "f3", "f4"}));
  // Each macro takes one read, so after two good ones the third is lost and the fourth is read as
  // usual, in its own place.
  s.host.failFileOp(FileOp::Read, "/macro.men", doserr::ReadFault, 1, 2);
  s.host.at(1).key(kAltM);
  s.host.at(2).call([&](platform::VirtualPc&) {
    // "Function 3 = " fills 13 cells; the 14th is where the text would begin and must be blank.
    EXPECT_EQ(s.row(11, 28, 14), "Function 3 =  ") << s.dump();
    EXPECT_EQ(s.row(12, 28, 15), "Function 4 = f4");
  });
  EXPECT_EQ(s.run(), -1);
  const auto& texts = s.shell().macros.MacroTexts;
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 4),
            (std::vector<std::string>{"f1", "f2", "", "f4"}));
}

TEST(Faults, AMacroFileThatCannotBeOpenedLeavesEveryMacroEmpty) {
  ShellRun s;
  s.writeMenu({{"One", {"one"}, "", ""}});
  // A loaded F1 would type "1" and start option One, which would turn the -1 below into 0.
  s.dir.write("macro.men", testkit::macroFile({"1"}));
  s.host.failFileOp(FileOp::Open, "/macro.men", doserr::AccessDenied, Always);
  s.host.at(1).press(platform::scan::F1);
  EXPECT_EQ(s.run(), -1) << "F1 typed nothing";
  for (const auto& text : s.shell().macros.MacroTexts) EXPECT_EQ(text, "");
}

TEST(Faults, AScheduleFileThatCannotBeReadFiresNothingAndItsViewSaysSo) {
  const Fault faults[] = {
      {"no permission", FileOp::Open, "/auto.men", doserr::AccessDenied, Always},
      {"a read error", FileOp::Read, "/auto.men", doserr::ReadFault, Always},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.what);
    // The clock starts at 12:00:30, so the 12:01 operation falls due 30 seconds into the run,
    // before the view is opened at 40.
    ShellRun s(1993, 3, 7, 12, 0, 30);
    s.writeMenu({{"One", {"one"}, "", ""}});
    s.dir.write("macro.men", testkit::macroFile({"1"}));
    s.dir.write("auto.men", "\"D\",\"\",\"\",\"12:01\"\r\n");
    inject(s, f);
    s.host.at(40).key(kAltA);
    s.host.at(41).call([&](platform::VirtualPc&) {
      EXPECT_EQ(s.row(14, 28, 33), "Auto execute file cannot be read.") << s.dump();
      EXPECT_EQ(s.row(9, 16, 3), "   ") << "no heading";
      EXPECT_EQ(s.row(11, 16, 2), "  ") << "no slots";
    });
    s.host.at(42).press(platform::scan::Esc);
    // Does nothing itself but keeps the run going to 12:02:00, a full minute past the due time and
    // well after the view is closed.
    s.host.at(90).call([](platform::VirtualPc&) {});
    EXPECT_EQ(s.run(), -1) << "the 12:01 operation did not fire";
    EXPECT_EQ(s.dir.read("doit.bat"), "");
  }
}

TEST(Faults, APasswordFileThatCannotBeReadRefusesEveryEntry) {
  const Fault faults[] = {
      {"no permission", FileOp::Open, "/psw.men", doserr::AccessDenied, Always},
      {"a read error", FileOp::Read, "/psw.men", doserr::ReadFault, Always},
  };
  for (const Fault& f : faults) {
    // The right password, a bare Enter and a wrong one. An unreadable file must not pass for a
    // blank password that Enter alone would satisfy.
    for (const char* entry : {"secret\r", "\r", "anything\r"}) {
      SCOPED_TRACE(std::string(f.what) + ", entry " + entry);
      ShellRun s;
      s.writeMenu({{"+Payroll", {"run it"}, "", ""}});
      s.dir.write("psw.men", testkit::passwordFile("secret"));
      inject(s, f);
      s.host.at(1).type("1");
      s.host.at(1.5).type(entry);
      s.host.at(1.7).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(14, 35, 14), "Access Denied.") << s.dump(); });
      EXPECT_EQ(s.run(), -1);
      EXPECT_EQ(s.dir.read("doit.bat"), "");
    }
  }
}

// --- The file viewer ----------------------------------------------------------------------

TEST(Faults, AViewerReadErrorClosesTheWindowWithTheAccessErrorNotice) {
  struct Case {
    const char* what;
    int after;  // reads that go through first
    std::vector<platform::KeyStroke> keys;
  };
  const platform::KeyStroke pgDn{platform::scan::PageDown, 0, 0}, down{platform::scan::Down, 0, 0};
  // The first read is of the file's start, which tells its text apart; then
  // one read a line.
  const Case cases[] = {
      {"at the file's start", 0, {}},
      {"on the first page", 5, {}},
      {"at PgDn", 15, {pgDn}},
      {"at Down", 15, {down}},
  };
  std::string text;
  // Forty lines leave text below the first page, without which PgDn and Down would have nothing to
  // read and the fault would not fire.
  for (int i = 1; i <= 40; ++i) text += "line " + std::to_string(i) + "\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellRun s;
    s.writeMenu({{"View", {"%notes.txt"}, "Shows a file", ""}});
    s.dir.write("notes.txt", text);
    s.host.failFileOp(FileOp::Read, "/notes.txt", doserr::ReadFault, 1, c.after);
    s.host.at(1).type("1");
    // Sets only the time from which the after() calls count: with no key the check comes at 2.0 s,
    // with one key at 2.2 s.
    s.host.at(1.5);
    for (const platform::KeyStroke& k : c.keys) s.host.after(0.2).key(k);
    s.host.after(0.5).call([&](platform::VirtualPc&) {
      EXPECT_EQ(s.row(12, 20, 28), "Error accessing browse file.") << s.dump();
      EXPECT_EQ(s.row(13, 20, 31), "Please hit -Enter- to continue.");
    });
    // The notice asks for Enter, yet another key has to close it as well.
    s.host.after(0.5).type("x");
    s.host.after(0.5).call([&](platform::VirtualPc&) { EXPECT_TRUE(menuShown(s)) << s.dump(); });
    EXPECT_EQ(s.run(), -1);
  }
}

}  // namespace

// The keyboard hook: Ctrl+Alt+Del is swallowed only while a blank is on
// and only when RebootLock asks for it; the vector is given back at the end.
#include <gtest/gtest.h>

#include "param_file.h"
#include "shell_run.h"

using testkit::MenuOption;
using testkit::paramFile;
using testkit::ShellRun;
using testkit::kAltB;

namespace {

const platform::KeyStroke kCtrlAltDel{platform::scan::Delete, platform::mod::Ctrl | platform::mod::Alt, 0};
const platform::KeyStroke kCtrlAltShiftDel{
    platform::scan::Delete, platform::mod::Ctrl | platform::mod::Alt | platform::mod::Shift, 0};

std::vector<MenuOption> oneOption() { return {{"One", {"echo one"}, "First", ""}}; }

// Puts a fixed path in place of the blanker's own lookup. Call it before run() in tests that blank
// with a program.
void useShellAsInterpreter(ShellRun& s) {
  s.shell().blanker.CommandInterpreter = [] { return std::optional<std::string>("/bin/sh"); };
}

// Alt-B, then "Run Program on Blank" with the program already given.
void programBlankAt(ShellRun& s, double t) {
  // The keys are spread over about 1.2 seconds, so a start at 64 sends the last Enter near 65.2.
  // Later checks must leave room for that. Entry 15 of param.men must already name the program.
  s.host.at(t).key(kAltB);
  s.host.at(t + 0.5).press(platform::scan::Down).after(0.2).type("\r").after(0.5).type("\r");
}

TEST(KeyboardHook, ADeletePressDuringAMessageBlankIsSwallowedOnlyWithTheLockAndExactlyCtrlAlt) {
  struct Case { const char* lock; platform::KeyStroke keys; bool restarts; };
  // The lock value is compared exactly, so "yes" in lower case leaves the hook out. In the last
  // case the hook is installed, but the extra Shift makes the combination a different one and the
  // machine restarts.
  const Case cases[] = {
      {"Yes", kCtrlAltDel, false},
      {"No", kCtrlAltDel, true},
      {"yes", kCtrlAltDel, true},
      {"Yes", kCtrlAltShiftDel, true},
  };
  for (const Case& c : cases) {
    ShellRun s;
    s.writeMenu(oneOption());
    s.dir.write("param.men", paramFile({{13, "60"}, {18, c.lock}}));
    int acksBefore = 0;
    s.host.at(62).call([&](platform::VirtualPc& pc) {
      // ASSERT_TRUE leaves only this lambda when it fails; the run itself goes on. With entry 13
      // at 60 and no key typed, the blank is already on at 62.
      ASSERT_TRUE(s.shell().blanker.BlankActive);
      EXPECT_EQ(s.shell().hook.KeyboardHookInstalled, std::string(c.lock) == "Yes") << c.lock;
      // The count is taken before the keys go in at 63, so the difference read at 64 covers that
      // stroke alone: three presses and three releases make 6. In the cases that restart, run()
      // throws before the check at 64 is reached.
      acksBefore = pc.keyAcknowledgements();
    });
    s.host.at(63).key(c.keys);
    s.host.at(64).call([&](platform::VirtualPc& pc) {
      EXPECT_TRUE(s.shell().blanker.BlankActive) << "the swallowed key ended the blank";
      // Ctrl and Alt make and break go on to the BIOS; the Del press is
      // acknowledged by the hook, its release by the BIOS.
      EXPECT_EQ(pc.keyAcknowledgements() - acksBefore, 6);
    });
    if (c.restarts) EXPECT_THROW(s.run(), platform::MachineRestarted) << c.lock;
    else EXPECT_EQ(s.run(), -1) << c.lock;
  }
}

TEST(KeyboardHook, AProgramBlankFirstInstallsNothingSoTheMachineRestarts) {
  ShellRun s;
  s.writeMenu(oneOption());
  s.dir.write("param.men", paramFile({{15, "chromix"}, {18, "Yes"}}));
  useShellAsInterpreter(s);
  // Starts as true so that the final EXPECT_FALSE also fails if the program callback never ran.
  bool installed = true;
  s.host.onProgram = [&](const platform::SimHost::ProgramRun&, platform::VirtualPc& pc) {
    installed = s.shell().hook.KeyboardHookInstalled;
    // The stroke is typed from inside the callback, so it arrives while the blank program is
    // running.
    pc.typeKey(kCtrlAltDel);
    return 0;
  };
  programBlankAt(s, 1);
  EXPECT_THROW(s.run(), platform::MachineRestarted);
  EXPECT_FALSE(installed);
}

// The hook put in by the first message blank stays and guards the program.
TEST(KeyboardHook, AfterAMessageBlankTheHookGuardsAProgramBlankToo) {
  ShellRun s;
  s.writeMenu(oneOption());
  s.dir.write("param.men", paramFile({{13, "60"}, {15, "chromix"}, {18, "Yes"}}));
  useShellAsInterpreter(s);
  bool activeInProgram = false;
  s.host.onProgram = [&](const platform::SimHost::ProgramRun&, platform::VirtualPc& pc) {
    activeInProgram = s.shell().blanker.BlankActive;
    pc.typeKey(kCtrlAltDel);
    return 0;
  };
  // The message blank that began after 60 seconds has installed the hook. This key ends that
  // blank, and the menu is back before Alt-B arrives at 64.
  s.host.at(62).type("x");
  programBlankAt(s, 64);
  s.host.at(67).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(2, 35, 12), "Porticor 4.7"); });
  EXPECT_EQ(s.run(), -1);
  // The callback ran once and the menu came back afterwards, so the stroke neither restarted the
  // machine nor started the program again.
  EXPECT_EQ(s.host.programsRun().size(), 1u);
  EXPECT_TRUE(activeInProgram);
}

// Being installed is not enough for the hook to swallow the stroke: it also looks at whether a
// blank is on at that moment. Once a key has ended the blank, the hook stays in place but lets
// Ctrl+Alt+Del through.
TEST(KeyboardHook, WithTheMenuShownCtrlAltDelRestartsEvenWithTheHookInstalled) {
  ShellRun s;
  s.writeMenu(oneOption());
  s.dir.write("param.men", paramFile({{13, "60"}, {18, "Yes"}}));
  s.host.at(62).type("x");
  s.host.at(63).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(s.shell().hook.KeyboardHookInstalled);
    EXPECT_FALSE(s.shell().blanker.BlankActive);
  });
  s.host.at(64).key(kCtrlAltDel);
  EXPECT_THROW(s.run(), platform::MachineRestarted);
}

TEST(KeyboardHook, CtrlAltDelInThePasswordAfterABlankIsSwallowedAndThePromptGoesOn) {
  ShellRun s;
  s.writeMenu(oneOption());
  s.dir.write("param.men", paramFile({{13, "60"}, {17, "Yes"}, {18, "Yes"}}));
  s.dir.write("psw.men", testkit::passwordFile("pw"));
  // This key only ends the blank display and brings up the prompt; it does not count towards the
  // password. The prompt therefore shows one star at 63.5, for the "p" alone, and the "w" typed at
  // 64 completes "pw".
  s.host.at(62).type("x");
  s.host.at(62.5).type("p");
  s.host.at(63).key(kCtrlAltDel);
  s.host.at(63.5).call([&](platform::VirtualPc&) {
    EXPECT_EQ(s.row(11, 34, 18), "( Password Time! )");
    EXPECT_EQ(s.row(13, 38, 2), "* ");
  });
  s.host.at(64).type("w\r");
  s.host.at(65).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(2, 35, 12), "Porticor 4.7") << s.dump(); });
  EXPECT_EQ(s.run(), -1);
}

// Every end of the run leaves interrupt 09h as it found it, whether or not
// the hook was put in.
TEST(KeyboardHook, TheKeyboardVectorAtTheEndIsTheOneFoundAtTheStart) {
  for (const char* lock : {"Yes", "No"}) {
    ShellRun s;
    s.writeMenu(oneOption());
    s.dir.write("param.men", paramFile({{13, "60"}, {18, lock}}));
    // Read before run(), while nothing has had a chance to install the hook. With "Yes" the blank
    // at 60 changes the vector and the end of the run must restore it; with "No" it must stay
    // untouched.
    const platform::FarPtr atStart = s.pc().vectors().get(platform::vec::Keyboard);
    s.host.at(62).type("x");
    s.host.at(63).type("1");
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(s.pc().vectors().get(platform::vec::Keyboard), atStart) << lock;
  }
}

// Calls the hook directly without running the shell, so each step can be compared with the vector
// table.
TEST(KeyboardHook, RemovalGivesBackOnlyItsOwnVector) {
  ShellRun s;
  platform::InterruptVectors& vectors = s.pc().vectors();
  shell::KeyboardHook& hook = s.shell().hook;
  // Removing a hook that was never installed counts as success, so callers need not check first.
  EXPECT_TRUE(hook.removeKeyboardHook()) << "never installed";

  const platform::FarPtr before = vectors.get(platform::vec::Keyboard);
  hook.installKeyboardHook();
  EXPECT_NE(vectors.get(platform::vec::Keyboard), before);
  EXPECT_TRUE(hook.removeKeyboardHook());
  EXPECT_EQ(vectors.get(platform::vec::Keyboard), before);

  hook.installKeyboardHook();
  // Stands for another handler that took the interrupt after the hook. Putting the old vector back
  // now would cut that handler off, so removal must return false, leave the vector alone and keep
  // the installed flag set.
  const platform::FarPtr later = vectors.registerHandler([] {});
  vectors.set(platform::vec::Keyboard, later);
  EXPECT_FALSE(hook.removeKeyboardHook());
  EXPECT_EQ(vectors.get(platform::vec::Keyboard), later);
  EXPECT_TRUE(hook.KeyboardHookInstalled);
}

}  // namespace

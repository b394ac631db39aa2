// The password gate on a "+" option, with PasswordAll, and its entry.
#include <gtest/gtest.h>

#include "param_file.h"
#include "shell_run.h"

using testkit::MenuOption;
using testkit::ShellRun;

namespace {

// Drives the password gate through scripted keys, clicks and function-key macros, and judges it by
// the screen, by the result of `run()` and by doit.bat. Each test writes its menu and any
// password, parameter or macro file first, schedules the input, and only then calls `run()`, which
// plays the schedule. An accepted entry launches the option and gives 0; a refused or cancelled
// one leaves the menu running and gives -1. An option's own password comes from its menu entry,
// the general one from psw.men.
const std::string kGateTitle = "( Password Time! )";

bool gateShown(const ShellRun& s) { return s.row(11, 34, 18) == kGateTitle; }
// Compares the whole batch file, so a launch with extra or different lines does not count.
bool launched(ShellRun& s) { return s.dir.read("doit.bat") == "echo off\r\nrun it\r\n"; }

TEST(PasswordGate, WindowShowsStarsAndTheCursorWhereTheNextOneGoes) {
  ShellRun s;
  s.writeMenu({{"+Payroll", {"run it"}, "", ""}});
  s.host.at(1).type("1");
  s.host.at(1.5).call([&](platform::VirtualPc& pc) {
    ASSERT_TRUE(gateShown(s)) << s.dump();
    EXPECT_EQ(s.row(13, 22, 15), "Enter Password:");
    EXPECT_EQ(s.row(15, 32, 20), "( Escape to Return )");
    EXPECT_EQ(s.attr(12, 65), 0x00);  // shadow right of the frame
    EXPECT_EQ(s.attr(15, 66), 0x00);
    EXPECT_EQ(s.attr(16, 22), 0x00);  // shadow below it
    EXPECT_EQ(s.attr(16, 66), 0x00);
    // `cursorRow()` and `cursorCol()` count from 0, `row()` and `attr()` from 1: 12 and 37 are row
    // 13, column 38, one blank after the prompt that fills columns 22 to 36.
    EXPECT_EQ(pc.video().cursorRow(), 12);
    EXPECT_EQ(pc.video().cursorCol(), 37);
    // Bit 0x20 of the cursor's start line switches it off, so zero means visible.
    EXPECT_EQ(pc.video().cursorShape().start & 0x20, 0) << "cursor visible";
  });
  s.host.at(2).press(platform::scan::Backspace);  // on an empty entry: nothing
  s.host.at(2.5).type("abc");
  s.host.at(3).press(platform::scan::Backspace);
  s.host.at(3.5).call([&](platform::VirtualPc& pc) {
    // Three letters less one Backspace leave stars in columns 38 and 39; the slice starts at the
    // blank in column 37, and the cursor waits in column 40.
    EXPECT_EQ(s.row(13, 37, 5), " **  ");
    EXPECT_EQ(s.attr(13, 38), s.shell().colours.attribute(shell::MessageTextColours));
    EXPECT_EQ(pc.video().cursorCol() + 1, 40);
  });
  s.host.at(4).press(platform::scan::Esc);
  s.host.at(4.5).call([&](platform::VirtualPc& pc) {
    EXPECT_FALSE(gateShown(s));
    EXPECT_NE(pc.video().cursorShape().start & 0x20, 0) << "cursor hidden again";
  });
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.dir.read("doit.bat"), "");
}

TEST(PasswordGate, ThePasswordThatAppliesDecides) {
  struct Case {
    const char* name;
    std::string title, ownPassword, general;  // general: "" means no psw.men
    bool passwordAll;
    std::string typed;
    bool accepted;
  };
  // An option's own password replaces the general one instead of adding to it, and the comparison
  // is exact: case counts, and "generals" does not pass for "general". With no password set at all
  // the gate still opens, but takes whatever is entered; with one set, an empty entry is refused.
  const Case cases[] = {
      {"no password anywhere, Enter alone", "+Open", "", "", false, "\r", true},
      {"no password anywhere, any entry", "+Open", "", "", false, "whatever\r", true},
      {"own password", "+Own", "Secret", "general", false, "Secret\r", true},
      {"own password in other case", "+Own", "Secret", "general", false, "secret\r", false},
      {"general password for an option with its own", "+Own", "Secret", "general", false, "general\r", false},
      {"general password", "+Gen", "", "general", false, "general\r", true},
      {"general password, Enter alone", "+Gen", "", "general", false, "\r", false},
      {"PasswordAll on a plain option", "Plain", "", "general", true, "general\r", true},
      {"PasswordAll, wrong entry", "Plain", "", "general", true, "generals\r", false},
      {"Esc", "+Open", "", "", false, "\x1B", false},
  };
  for (const Case& c : cases) {
    ShellRun s;
    s.writeMenu({{c.title, {"run it"}, "", c.ownPassword}});
    if (!c.general.empty()) s.dir.write("psw.men", testkit::passwordFile(c.general));
    // Parameter 9 is PasswordAll, which puts the gate before options without a "+" as well.
    if (c.passwordAll) s.dir.write("param.men", testkit::paramFile({{9, "Yes"}}));
    s.host.at(1).type("1");
    s.host.at(1.5).type(c.typed);
    EXPECT_EQ(s.run(), c.accepted ? 0 : -1) << c.name;
    EXPECT_EQ(launched(s), c.accepted) << c.name;
    if (!c.accepted) {
      EXPECT_FALSE(gateShown(s)) << c.name << ": back on the menu";
    }
  }
}

TEST(PasswordGate, RefusalShowsAccessDeniedForTwelveTicks) {
  ShellRun s;
  s.writeMenu({{"+Own", {"run it"}, "", "Secret"}});
  s.host.at(1).type("1");
  s.host.at(1.5).type("wrong\r");
  // Twelve ticks at 18.2 a second are about 0.66 s, so a message begun near 1.5 is still up at 1.8
  // and gone by 2.5.
  s.host.at(1.8).call([&](platform::VirtualPc&) {
    EXPECT_EQ(s.row(14, 35, 14), "Access Denied.");
    EXPECT_TRUE(gateShown(s));
  });
  s.host.at(2.5).call([&](platform::VirtualPc&) { EXPECT_FALSE(gateShown(s)) << s.dump(); });
  s.host.at(3).press(platform::scan::Esc);  // the main loop reads keys again: its help opens
  s.host.at(3.5).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(8, 20, 14), "( Invalid Key!"); });
  EXPECT_EQ(s.run(), -1);
}

TEST(PasswordGate, TwentySixCharactersEndTheEntryWithoutEnter) {
  const std::string password(26, 'x');
  {
    ShellRun s;
    s.writeMenu({{"+Own", {"run it"}, "", "yx"}});
    s.host.at(1).type("1");
    // No "\r" follows: the 26th character alone has to submit the entry. Its stars fill columns 38
    // to 63, just inside the frame, whose shadow starts in column 65.
    s.host.at(1.5).type(password);
    s.host.at(1.8).call([&](platform::VirtualPc&) {
      // Refused: the stars stay while "Access Denied." is shown.
      EXPECT_EQ(s.row(13, 38, 26), std::string(26, '*'));
      EXPECT_EQ(s.row(14, 35, 14), "Access Denied.");
    });
    EXPECT_EQ(s.run(), -1);
  }
  // Longer than an option's password field: only the general password can be.
  ShellRun s;
  s.writeMenu({{"+Gen", {"run it"}, "", ""}});
  s.dir.write("psw.men", testkit::passwordFile(password));
  s.host.at(1).type("1");
  s.host.at(1.5).type(password);
  EXPECT_EQ(s.run(), 0);
  EXPECT_TRUE(launched(s));
}

TEST(PasswordGate, LeftClickIsEnterAndRightClickIsEsc) {
  // The password typed is the right one, so the button alone decides. For the middle button the
  // test shows only that it does not confirm; it does not tell ignoring from cancelling.
  struct Case { int button; bool accepted; };
  for (const Case c : {Case{platform::button::Left, true}, Case{platform::button::Right, false},
                       Case{platform::button::Middle, false}}) {
    ShellRun s;
    s.writeMenu({{"+Own", {"run it"}, "", "Secret"}});
    s.host.at(1).type("1");
    s.host.at(1.5).type("Secret");
    s.host.at(2).click(20, 70, c.button);
    EXPECT_EQ(s.run(), c.accepted ? 0 : -1) << c.button;
    EXPECT_EQ(launched(s), c.accepted) << c.button;
  }
}

TEST(PasswordGate, FunctionKeyMacroEntersAndConfirmsThePassword) {
  ShellRun s;
  s.writeMenu({{"+Own", {"run it"}, "", ""}});
  s.dir.write("psw.men", testkit::passwordFile("password"));
  s.dir.write("macro.men", testkit::macroFile({"", "", "", "", "password!"}));
  s.host.at(1).type("1");
  // F1 + 4 is the scan code of F5, which plays the fifth macro. The password is "password", so the
  // closing "!" has to act as Enter for the launch to happen.
  s.host.at(1.5).press(platform::scan::F1 + 4);
  EXPECT_EQ(s.run(), 0);
  EXPECT_TRUE(launched(s));
}

TEST(PasswordGate, PasswordFileIsReadAtEveryCall) {
  ShellRun s;
  s.writeMenu({{"+Gen", {"run it"}, "", ""}});
  s.dir.write("psw.men", testkit::passwordFile("one"));
  s.host.at(1).type("1");
  s.host.at(1.5).type("two\r");
  // The same entry is refused before this write and accepted after it, which fails if the password
  // is kept from the first call. By second 3 the refusal message has gone, and the "1" that
  // follows opens a new gate.
  s.host.at(3).call([&](platform::VirtualPc&) { s.dir.write("psw.men", testkit::passwordFile("two")); });
  s.host.at(3.5).type("1");
  s.host.at(4).type("two\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_TRUE(launched(s));
}

// Outside a launch the gate always returns, and its caller acts on the result.
TEST(PasswordGate, BlankOptionsUnderPasswordAllOpenOnlyWithTheGeneralPassword) {
  struct Case { const char* typed; bool opens; };
  for (const Case c : {Case{"general\r", true}, Case{"wrong\r", false}, Case{"\x1B", false}}) {
    ShellRun s;
    s.writeMenu({{"Own", {"run it"}, "", "own"}});
    s.dir.write("param.men", testkit::paramFile({{9, "Yes"}}));
    s.dir.write("psw.men", testkit::passwordFile("general"));
    // Alt-B asks for the blank screen options, which belong to no menu option, so the general
    // password applies and the option's own "own" plays no part.
    s.host.at(1).key({platform::scan::B, platform::mod::Alt, 0});
    s.host.at(1.5).type(c.typed);
    s.host.at(2.5).call([&](platform::VirtualPc&) {
      EXPECT_FALSE(gateShown(s)) << c.typed;
      // Comparing with `opens` checks both ways: the window must appear after the right password
      // and must stay away after a refusal or Esc.
      EXPECT_EQ(s.row(10, 29, 25) == "( Blank Screen Options! )", c.opens) << c.typed << "\n" << s.dump();
    });
    EXPECT_EQ(s.run(), -1);
  }
}

}  // namespace

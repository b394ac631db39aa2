// The screen blanker: the idle start, the wandering message, what ends a
// blank, the password after it and the redraw of the menu.
#include <gtest/gtest.h>

#include "param_file.h"
#include "shell_run.h"

using testkit::MenuOption;
using testkit::paramFile;
using testkit::ShellRun;

namespace {

const std::string kMessage = "Press any key";

// The commands differ, so doit.bat shows which option was launched.
std::vector<MenuOption> threeOptions() {
  return {{"One", {"echo one"}, "First", ""}, {"Two", {"echo two"}, "Second", ""},
          {"Three", {"echo three"}, "Third", ""}};
}

// Row, column and length, counted from 1. The title in the top rows stands for the whole menu.
bool menuShown(const ShellRun& s) { return s.row(2, 35, 12) == "Porticor 4.7"; }

// Every cell blank except the message at (row, col), if given.
bool blackExcept(const ShellRun& s, int row = 0, int col = 0, const std::string& text = "") {
  for (int r = 1; r <= 25; ++r) {
    std::string line = s.row(r);
    // The message's cells are blanked in the copy so that one comparison serves every row. The
    // column counts from 1, the string from 0.
    if (r == row) line.replace(static_cast<size_t>(col - 1), text.size(), std::string(text.size(), ' '));
    if (line != std::string(80, ' ')) return false;
  }
  // The loop accepts any text in the message's cells, so the message itself is compared here.
  return row == 0 || s.row(row, col, static_cast<int>(text.size())) == text;
}

// The title of the password window that may follow a blank.
bool gateShown(const ShellRun& s) { return s.row(11, 34, 18) == "( Password Time! )"; }

// A delay of 45 must not blank at 45 s: at 59.5 s the menu still stands, and the sixtieth tick
// starts the blank for both values.
TEST(Blanker, IdleBlankStartsAtTheSixtiethTickEvenWithADelayBelowSixty) {
  for (const char* delay : {"45", "60"}) {
    ShellRun s;
    s.writeMenu(threeOptions());
    s.dir.write("param.men", paramFile({{13, delay}}));
    // These calls only queue checks at simulated times; they happen during run() below. The half
    // second keeps a check clear of the tick itself.
    s.host.at(59.5).call([&](platform::VirtualPc&) {
      EXPECT_EQ(s.shell().loop.IdleSeconds, 59) << delay;
      EXPECT_TRUE(menuShown(s)) << delay;
      EXPECT_FALSE(s.shell().blanker.BlankActive);
    });
    s.host.at(60.5).call([&](platform::VirtualPc&) {
      EXPECT_TRUE(s.shell().blanker.BlankActive) << delay;
      EXPECT_EQ(s.shell().loop.IdleSeconds, 60) << delay;
      // The message begins at row 1, column 1 and has already taken one step by now.
      EXPECT_TRUE(blackExcept(s, 2, 2, kMessage)) << s.dump();
    });
    // A run that ends without launching an option gives -1; a launch gives 0.
    EXPECT_EQ(s.run(), -1);
  }
}

TEST(Blanker, NoIdleBlankWhenBlankingIsOff) {
  ShellRun s;
  s.writeMenu(threeOptions());
  s.dir.write("param.men", paramFile({{12, "No"}, {13, "60"}}));
  s.host.at(200).call([&](platform::VirtualPc&) { EXPECT_TRUE(menuShown(s)); });
  s.run();
  EXPECT_FALSE(s.shell().blanker.BlankActive);
}

// The idle count wraps from 20001 back to 1, so 20001 is the longest delay
// that ever blanks.
TEST(Blanker, ADelayAboveTwentyThousandAndOneNeverBlanks) {
  {
    ShellRun s;
    s.writeMenu(threeOptions());
    s.dir.write("param.men", paramFile({{13, "20001"}}));
    // The last value the count reaches before it wraps, so the blank has to start on this very
    // tick.
    s.host.at(20001.5).call([&](platform::VirtualPc&) {
      EXPECT_TRUE(s.shell().blanker.BlankActive);
      EXPECT_EQ(s.shell().loop.IdleSeconds, 20001);
    });
    s.run(0.5);
  }
  ShellRun s;
  s.writeMenu(threeOptions());
  s.dir.write("param.men", paramFile({{13, "20002"}}));
  // One round of the count takes 20001 s, so two rounds end at 40002 s. By 40010 s the count has
  // wrapped twice without reaching 20002.
  s.host.at(40010).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(menuShown(s));
    EXPECT_FALSE(s.shell().blanker.BlankActive);
    EXPECT_LT(s.shell().loop.IdleSeconds, 20002);
  });
  s.run(0.5);
}

TEST(Blanker, MessageMovesOneRowAndOneColumnEachSecondInLightGrey) {
  ShellRun s;
  s.writeMenu(threeOptions());
  s.dir.write("param.men", paramFile({{13, "60"}}));
  // At 60.5 s the message is at row 2, column 2; at 63.5 s, the last check, at row 5, column 5.
  for (int step = 0; step < 4; ++step) {
    // step is captured by value because the check runs long after the loop has ended.
    s.host.at(60.5 + step).call([&, step](platform::VirtualPc&) {
      EXPECT_TRUE(blackExcept(s, 2 + step, 2 + step, kMessage)) << step << "\n" << s.dump();
      EXPECT_EQ(s.attr(2 + step, 2 + step), 0x07);
    });
  }
  EXPECT_EQ(s.run(), -1);
}

TEST(Blanker, MouseMovementLeavesTheBlankOnAKeyOrClickEndsItWithTheHighlightKept) {
  // end queues the input that should end the blank, at whatever time the host has been set to
  // before the call.
  struct Case { const char* name; std::function<void(platform::SimHost&)> end; };
  const Case cases[] = {
      {"key 3", [](platform::SimHost& h) { h.type("3"); }},
      {"left click", [](platform::SimHost& h) { h.click(9, 20); }},
      {"right click", [](platform::SimHost& h) { h.click(3, 3, 2); }},
  };
  for (const Case& c : cases) {
    ShellRun s;
    s.writeMenu(threeOptions());
    s.dir.write("param.men", paramFile({{13, "60"}}));
    // Moves the highlight off the first option, so that a highlight still on option 2 afterwards
    // proves it was kept and not merely set anew.
    s.host.at(1).press(platform::scan::Down);
    s.host.at(62).mouseTo(10, 40);
    s.host.at(63).mouseTo(20, 70);
    s.host.at(64).call([&](platform::VirtualPc&) {
      EXPECT_TRUE(s.shell().blanker.BlankActive) << c.name << ": mouse movement ended the blank";
    });
    // Sets the time for the input that c.end queues next.
    s.host.at(65);
    c.end(s.host);
    s.host.at(66).call([&](platform::VirtualPc&) {
      EXPECT_FALSE(s.shell().blanker.BlankActive) << c.name;
      EXPECT_TRUE(menuShown(s)) << c.name << "\n" << s.dump();
      EXPECT_EQ(s.shell().screen.HighlightedOption, 2) << c.name;
      // The count starts over when the blank ends, one second before this check.
      EXPECT_LE(s.shell().loop.IdleSeconds, 2) << c.name;
      // The key is used up by ending the blank. Left in ReplyKey, the 3 would go on to launch the
      // third option.
      EXPECT_EQ(s.shell().state.ReplyKey, "") << c.name;
    });
    EXPECT_EQ(s.run(), -1) << c.name << ": the key that ended the blank launched an option";
    EXPECT_EQ(s.dir.read("doit.bat"), "") << c.name;
  }
}

// The blank ends three times: the first entry is wrong, the second is given up with Esc, the third
// is right. A refusal brings the blank back, not the menu.
TEST(Blanker, PasswordAfterBlankRefusedBlanksAgainAcceptedReturnsToTheMenu) {
  ShellRun s;
  s.writeMenu(threeOptions());
  s.dir.write("param.men", paramFile({{13, "60"}, {17, "Yes"}}));
  s.dir.write("psw.men", testkit::passwordFile("pw"));
  s.host.at(61).type("x");
  s.host.at(61.5).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(gateShown(s)) << s.dump();
    EXPECT_EQ(s.row(3), std::string(80, ' ')) << "the gate sits on a black screen";
    // The blank counts as active until the password is accepted, so a refusal can simply go on
    // with it.
    EXPECT_TRUE(s.shell().blanker.BlankActive);
  });
  s.host.at(62).type("no\r");
  s.host.at(64).call([&](platform::VirtualPc&) {
    EXPECT_FALSE(gateShown(s));
    EXPECT_FALSE(menuShown(s));
    EXPECT_TRUE(s.shell().blanker.BlankActive);
  });
  s.host.at(65).press(platform::scan::Esc);  // Esc in the gate is a refusal too
  s.host.at(65.5).call([&](platform::VirtualPc&) { EXPECT_TRUE(gateShown(s)); });
  // The Esc before this one ended the blank and opened the gate; this one refuses it.
  s.host.at(66).press(platform::scan::Esc);
  // The y merely ends the blank and is not part of the entry, so the password typed half a second
  // later is accepted as it stands.
  s.host.at(67).type("y");
  s.host.at(67.5).type("pw\r");
  s.host.at(69).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(menuShown(s)) << s.dump();
    EXPECT_FALSE(s.shell().blanker.BlankActive);
  });
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.dir.read("doit.bat"), "");
}

// A blank that begins again in the second of the last step shows the
// message where a blank begins, and moves it when the second changes.
TEST(Blanker, ARenewedBlankInTheSameSecondStartsAtRowOneColumnOne) {
  ShellRun s;
  s.writeMenu(threeOptions());
  s.dir.write("param.men", paramFile({{9, "Yes"}, {13, "60"}}));
  s.dir.write("psw.men", testkit::passwordFile("pw"));
  s.host.at(61.05).type("x");
  s.host.at(61.1).press(platform::scan::Esc);
  s.host.at(61.3).call([&](platform::VirtualPc&) { EXPECT_TRUE(blackExcept(s, 1, 1, kMessage)) << s.dump(); });
  // One second later the message has taken a single step from its new start, not from where the
  // first blank had left it.
  s.host.at(62.3).call([&](platform::VirtualPc&) { EXPECT_TRUE(blackExcept(s, 2, 2, kMessage)) << s.dump(); });
  EXPECT_EQ(s.run(), -1);
}

// With PasswordAll the launch itself asks: one password then launches, which
// it would not if the blank's end had asked first (the macro's 2 would
// have been read into that entry).
TEST(Blanker, ADueOperationEndsTheBlankWithoutThePasswordAndLaunchesItsOption) {
  // The line of param.men set to Yes, and what has to be typed for the launch; empty where no
  // password should be asked.
  struct Case { int passwordLine; std::string typed; };
  for (const Case& c : {Case{17, ""}, Case{9, "pw\r"}}) {
    // The clock starts at 08:28:00, so the operation set for 08:30 is due 120 s into the run, a
    // minute after the blank began.
    ShellRun s(1993, 3, 7, 8, 28, 0);
    s.writeMenu(threeOptions());
    s.dir.write("param.men", paramFile({{c.passwordLine, "Yes"}, {13, "60"}}));
    s.dir.write("psw.men", testkit::passwordFile("pw"));
    s.dir.write("auto.men", "\"D\",\"\",\"\",\"08:30\"\r\n");
    // The first schedule slot types the first macro, here a 2, which picks the second option.
    s.dir.write("macro.men", testkit::macroFile({"2"}));
    s.host.at(61).call([&](platform::VirtualPc&) { EXPECT_TRUE(s.shell().blanker.BlankActive); });
    // Without a password the launch ends the run at 120 s, before this check.
    s.host.at(120.5).callIfReached([&](platform::VirtualPc&) {
      EXPECT_FALSE(s.shell().blanker.BlankActive) << c.passwordLine;
      // The gate is up in the PasswordAll case alone, and there it belongs to the launch, as the
      // blank is already over.
      EXPECT_EQ(gateShown(s), !c.typed.empty()) << c.passwordLine;
    });
    if (!c.typed.empty()) s.host.at(121).type(c.typed);
    EXPECT_EQ(s.run(), 0) << c.passwordLine;
    EXPECT_EQ(s.dir.read("doit.bat"), "echo off\r\necho two\r\n");
  }
}

TEST(Blanker, AButtonDownWhenAnOperationFiresEndsTheBlankAsAButtonSoThePasswordIsAsked) {
  ShellRun s(1993, 3, 7, 8, 28, 0);
  s.writeMenu(threeOptions());
  s.dir.write("param.men", paramFile({{13, "60"}, {17, "Yes"}}));
  s.dir.write("psw.men", testkit::passwordFile("pw"));
  s.dir.write("auto.men", "\"D\",\"\",\"\",\"08:30\"\r\n");
  s.dir.write("macro.men", testkit::macroFile({"2"}));
  // Moving the pointer does not end a blank, so the mouse can be put in place beforehand.
  s.host.at(119).mouseTo(3, 3);
  s.host.at(120).buttons(platform::button::Left);
  s.host.at(120.1).buttons(0);
  s.host.at(121).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(gateShown(s)) << s.dump();
    EXPECT_TRUE(s.shell().blanker.BlankActive);
  });
  // Nobody answers the gate, so the run ends with nothing launched.
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.dir.read("doit.bat"), "");
}

TEST(Blanker, ABlankStartedWhileTheHelpIsOpenReturnsToAFreshMenu) {
  ShellRun s;
  s.writeMenu(threeOptions());
  s.dir.write("param.men", paramFile({{13, "60"}}));
  // Esc is no valid key in the menu and opens the help window, which is still open when the blank
  // starts.
  s.host.at(1).press(platform::scan::Esc);
  s.host.at(2).call([&](platform::VirtualPc&) {
    EXPECT_EQ(s.row(8, 20, 14), "( Invalid Key!");
  });
  s.host.at(62).call([&](platform::VirtualPc&) { EXPECT_TRUE(s.shell().blanker.BlankActive); });
  s.host.at(63).type("x");
  s.host.at(64).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(menuShown(s));
    // The help's title had stood in these cells, so blanks here show that the menu was drawn anew
    // without it.
    EXPECT_EQ(s.row(8, 20, 14), std::string(14, ' ')) << s.dump();
  });
  s.host.at(65).type("2");  // the menu, not the help, reads the next key
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(s.dir.read("doit.bat"), "echo off\r\necho two\r\n");
}

}  // namespace

namespace {

// An operation that fired while the menu was idle leaves its marker behind;
// a later program blank must still ask for the password when it ends.
TEST(Blanker, AnEarlierOperationDoesNotSpareThePasswordAfterAProgramBlank) {
  // The operation falls due 10 s into the run, well before the idle blank at 60 s or later.
  ShellRun s(1993, 3, 7, 8, 29, 50);
  s.writeMenu(threeOptions());
  s.dir.write("param.men", paramFile({{13, "60"}, {15, "prog"}, {16, "Program"}, {17, "Yes"}}));
  s.dir.write("psw.men", testkit::passwordFile("pw"));
  s.dir.write("auto.men", "\"D\",\"\",\"\",\"08:30\"\r\n");  // F1 has no macro: nothing is typed
  // Fixes the shell the program is started with, so the test does not depend on the machine's own
  // setting.
  s.shell().blanker.CommandInterpreter = [] { return std::optional<shell::Text>("/bin/sh"); };
  s.host.at(70).call([&](platform::VirtualPc&) {
    // The program has run and ended by now. Its end is the end of the blank, so the gate appears
    // without a key.
    EXPECT_EQ(s.host.programsRun().size(), 1u);
    EXPECT_TRUE(gateShown(s)) << s.dump();
  });
  EXPECT_EQ(s.run(), -1);
}

}  // namespace

namespace {

// The menu drawn after a blank shows the mouse pointer again, whatever the
// blank was and however it ended.
TEST(Blanker, TheRedrawnMenuShowsThePointerAgain) {
  struct Case {
    const char* kind;
    const char* afterBlank;  // param.men line 17
    const char* keys;        // typed during the blank: its end, then the password
  };
  // In the Program cases the program's own end takes the place of the x. No psw.men is written, so
  // Enter on an empty entry passes the gate.
  static const Case cases[] = {
      {"Message", "No", "x"},    {"None", "No", "x"},       {"Program", "No", ""},
      {"Message", "Yes", "x\r"}, {"Program", "Yes", "\r"},
  };
  for (const Case& c : cases) {
    ShellRun s;
    s.writeMenu(threeOptions());
    s.dir.write("param.men",
                paramFile({{13, "60"}, {14, kMessage}, {15, "prog"}, {16, c.kind}, {17, c.afterBlank}}));
    s.shell().blanker.CommandInterpreter = [] { return std::optional<shell::Text>("/bin/sh"); };
    s.host.at(62);
    // Half a second apart: for "x\r" the x comes at 62.5 s and Enter at 63 s, when the gate is
    // open to take it, and both well before the check.
    for (const char* k = c.keys; *k; ++k) s.host.after(0.5).type(std::string(1, *k));
    s.host.at(65).call([&](platform::VirtualPc& pc) {
      EXPECT_TRUE(menuShown(s)) << c.kind << " " << c.afterBlank << "\n" << s.dump();
      EXPECT_FALSE(s.shell().blanker.BlankActive) << c.kind << " " << c.afterBlank;
      // Drawing the menu is not enough: the pointer, hidden for the blank, must be switched on
      // again as well.
      EXPECT_TRUE(pc.mouse().pointerShown()) << c.kind << " " << c.afterBlank;
    });
    EXPECT_EQ(s.run(0.5), -1) << c.kind << " " << c.afterBlank;
  }
}

}  // namespace

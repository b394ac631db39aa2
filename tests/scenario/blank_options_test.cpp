// The blank-screen options window (Alt-B) and the blanks it starts: a new
// message, a program through the command interpreter, a black screen.
#include <gtest/gtest.h>

#include "param_file.h"
#include "shell_run.h"

using testkit::MenuOption;
using testkit::paramFile;
using testkit::ShellRun;
using testkit::kAltB;
using testkit::kCtrlEnd;

namespace {

// Exactly 25 characters, the width windowShown reads, so a change to this text needs the same
// change to that width.
const std::string kWindowTitle = "( Blank Screen Options! )";

std::vector<MenuOption> oneOption() { return {{"One", {"echo one"}, "First", ""}}; }

// The window counts as open when its title stands at row 10 from column 29; a title one cell off
// reads as closed. menuShown looks at row 2 instead, so the two answers are independent, and tests
// of a closed window ask both.
bool windowShown(const ShellRun& s) { return s.row(10, 29, 25) == kWindowTitle; }
bool menuShown(const ShellRun& s) { return s.row(2, 35, 12) == "Porticor 4.7"; }

// Returns the highlighted choice, 1 to 4 for screen rows 12 to 15, 0 for none, and -1 when more
// than one carries the highlight. Once found is -1 it is still non-zero, so a third highlighted
// line keeps it at -1. Six cells are compared because "Cancel", the shortest label, is six long.
int highlightedLine(ShellRun& s) {
  const uint8_t highlight = s.shell().colours.attribute(shell::PopupHighlightColours);
  int found = 0;
  for (int line = 1; line <= 4; ++line)
    if (testkit::runHasAttribute(s.video(), 11 + line, 29, 6, highlight)) found = found ? -1 : line;
  return found;
}

// A command interpreter of the test's own.
void useInterpreter(ShellRun& s, std::optional<std::string> path) {
  // The path is captured by value because the callback outlives this function's parameter.
  // std::nullopt stands for having no interpreter at all.
  s.shell().blanker.CommandInterpreter = [path] { return path; };
}

// The at() lines script keys and checks by time, and s.run() then plays them, so the lambdas may
// refer to locals that live until the run ends. The tests here that make no menu choice expect -1
// from it.
TEST(BlankOptions, WindowTextsFrameAndShadow) {
  ShellRun s;
  s.writeMenu(oneOption());
  s.host.at(1).key(kAltB);
  s.host.at(2).call([&](platform::VirtualPc&) {
    // ASSERT_TRUE returns from the lambda alone: the text checks below are skipped, but the
    // scripted Esc and the run still go ahead.
    ASSERT_TRUE(windowShown(s)) << s.dump();
    EXPECT_EQ(s.row(17, 32, 20), "( Escape to Return )");
    EXPECT_EQ(s.row(12, 29, 24), "Display Message on Blank");
    EXPECT_EQ(s.row(13, 29, 20), "Run Program on Blank");
    EXPECT_EQ(s.row(14, 29, 27), "Neither Program nor Message");
    EXPECT_EQ(s.row(15, 29, 6), "Cancel");
    // The two corners fix the frame at rows 10 to 17 and columns 23 to 59; the shadow positions
    // below follow from these.
    EXPECT_EQ(s.row(10, 23, 1), "\xC9");  // double-line frame
    EXPECT_EQ(s.row(17, 59, 1), "\xBC");
    // The shadow is black on black, two columns wide on the right (60 and 61) and one row deep
    // below (18). It is shifted two columns to the right, so on row 18 column 25 is shadow while
    // column 24 still shows what lies beneath.
    EXPECT_EQ(s.attr(11, 60), 0x00);  // shadow right of the frame
    EXPECT_EQ(s.attr(17, 61), 0x00);
    EXPECT_EQ(s.attr(18, 25), 0x00);  // and below it
    EXPECT_NE(s.attr(18, 24), 0x00);
    EXPECT_EQ(s.attr(12, 28), s.shell().colours.attribute(shell::PopupColours)) << "no highlight bar";
  });
  s.host.at(3).press(platform::scan::Esc);
  s.host.at(4).call([&](platform::VirtualPc&) {
    EXPECT_FALSE(windowShown(s));
    EXPECT_TRUE(menuShown(s));
  });
  EXPECT_EQ(s.run(), -1);
}

TEST(BlankOptions, TheFirstHighlightFollowsBlankTypeNotTheKindInForce) {
  struct Case { std::string type, program; int line; };
  const Case cases[] = {
      {"Program", "chromix", 2},
      {"Program", "", 2},  // in force: "None", since there is no program
      {"Message", "chromix", 1},
      {"None", "", 1},
      {"program", "chromix", 1},
  };
  for (const Case& c : cases) {
    ShellRun s;
    s.writeMenu(oneOption());
    // The numbers are one-based lines of param.men: 15 holds the blank program and 16 the blank
    // type.
    s.dir.write("param.men", paramFile({{15, c.program}, {16, c.type}}));
    s.host.at(1).key(kAltB);
    s.host.at(2).call([&](platform::VirtualPc&) { EXPECT_EQ(highlightedLine(s), c.line) << c.type << "/" << c.program; });
    s.run();
  }
}

TEST(BlankOptions, ArrowsWrapAndOtherKeysDoNothing) {
  struct Case { std::vector<platform::KeyStroke> keys; int line; };
  const platform::KeyStroke up{platform::scan::Up, 0, 0}, down{platform::scan::Down, 0, 0};
  const Case cases[] = {
      {{up}, 4},
      {{up, up}, 3},
      {{down, down, down, down}, 1},
      {{down, platform::strokeForCharacter('a'), platform::strokeForCharacter('3'),
        {platform::scan::Left, 0, 0}, {platform::scan::F1, 0, 0}}, 2},
  };
  for (const Case& c : cases) {
    ShellRun s;
    s.writeMenu(oneOption());
    s.host.at(1).key(kAltB);
    for (const platform::KeyStroke& k : c.keys) s.host.after(0.2).key(k);
    s.host.after(0.5).call([&](platform::VirtualPc&) {
      EXPECT_TRUE(windowShown(s));
      EXPECT_EQ(highlightedLine(s), c.line);
    });
    EXPECT_EQ(s.run(), -1);
  }
}

TEST(BlankOptions, ClicksChooseALineDirectlyElsewhereNothingRightClickCloses) {
  {
    ShellRun s;
    s.writeMenu(oneOption());
    s.host.at(1).key(kAltB);
    // Column 60 is just past the frame's right edge, on the row of the first choice, so a match on
    // the row alone would wrongly choose it.
    s.host.at(2).click(12, 60);
    s.host.at(2.5).call([&](platform::VirtualPc&) { EXPECT_TRUE(windowShown(s)) << "a click outside the lines closed it"; });
    s.host.at(3).press(platform::scan::Down).after(0.2).press(platform::scan::Down);
    s.host.at(4).click(12, 40);
    s.host.at(5).call([&](platform::VirtualPc&) {
      EXPECT_FALSE(windowShown(s));
      EXPECT_NE(s.row(13).find("Blank Message: [Press any key"), std::string::npos) << s.dump();
    });
    EXPECT_EQ(s.run(), -1);
  }
  ShellRun s;
  s.writeMenu(oneOption());
  s.host.at(1).key(kAltB);
  // Row 14 is the "Neither" line. A right click there must close the window without choosing it,
  // hence the check that no blank is active.
  s.host.at(2).click(14, 30, platform::button::Right);
  s.host.at(3).call([&](platform::VirtualPc&) {
    EXPECT_FALSE(windowShown(s));
    EXPECT_TRUE(menuShown(s));
    EXPECT_FALSE(s.shell().blanker.BlankActive);
  });
  EXPECT_EQ(s.run(), -1);
}

TEST(BlankOptions, ANewMessageBlanksAtOnceAndIsSavedWhileBlankTypeStays) {
  ShellRun s;
  s.writeMenu(oneOption());
  s.dir.write("param.men", paramFile({{12, "No"}, {15, "chromix"}, {16, "Program"}}));
  s.host.at(1).key(kAltB);
  s.host.at(2).press(platform::scan::Up);
  s.host.at(2.5).type("\r");
  // The prompt opens with the old message in it. Ctrl-End drops what is left of that after the
  // cursor, so the saved text is exactly what was typed.
  s.host.at(3).type("Gone fishing").after(0.1).key(kCtrlEnd).after(0.1).type("\r");
  s.host.at(5.5).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(s.shell().blanker.BlankActive) << "blanks even with blanking off";
    EXPECT_NE(s.dump().find("Gone fishing"), std::string::npos) << s.dump();
  });
  // The first key is used up by ending the blank; the 1 after it chooses the menu's option, which
  // ends the run with 0.
  s.host.at(6).type("x");
  s.host.at(7).type("1");
  EXPECT_EQ(s.run(), 0);
  std::vector<std::string> param = testkit::crlfSplit(s.dir.read("param.men"));
  ASSERT_EQ(param.size(), 18u);
  EXPECT_EQ(param[13], "Gone fishing");
  EXPECT_EQ(param[14], "chromix");
  EXPECT_EQ(param[15], "Program");
  EXPECT_EQ(s.shell().state.BlankKind, "Message");
}

TEST(BlankOptions, EscInThePromptBoxGoesBackToTheMenuWithoutABlank) {
  ShellRun s;
  s.writeMenu(oneOption());
  s.host.at(1).key(kAltB);
  s.host.at(2).press(platform::scan::Down).after(0.2).type("\r");
  s.host.at(3).call([&](platform::VirtualPc&) { EXPECT_NE(s.row(13).find("Blank Program: ["), std::string::npos) << s.dump(); });
  s.host.at(3.5).type("chromix").after(0.1).press(platform::scan::Esc);
  s.host.at(4.5).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(menuShown(s));
    EXPECT_FALSE(s.shell().blanker.BlankActive);
  });
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.shell().settings.BlankProgram(), "");
  EXPECT_EQ(s.shell().state.BlankKind, "Message");
  EXPECT_TRUE(s.host.programsRun().empty());
}

TEST(BlankOptions, NeitherGivesABlackScreenThatEndsOnAKey) {
  ShellRun s;
  s.writeMenu(oneOption());
  s.host.at(1).key(kAltB);
  s.host.at(2).press(platform::scan::Down).after(0.2).press(platform::scan::Down).after(0.2).type("\r");
  s.host.at(5).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(s.shell().blanker.BlankActive);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(s.row(r), std::string(80, ' ')) << r;
  });
  s.host.at(6).type("q");
  s.host.at(7).call([&](platform::VirtualPc&) { EXPECT_TRUE(menuShown(s)); });
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.shell().state.BlankKind, "None");
}

TEST(BlankOptions, CancelLeavesEverythingAsItWas) {
  ShellRun s;
  s.writeMenu(oneOption());
  s.host.at(1).key(kAltB);
  s.host.at(2).press(platform::scan::Up).after(0.2).type("\r");
  s.host.at(3).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(menuShown(s));
    EXPECT_FALSE(windowShown(s));
    EXPECT_FALSE(s.shell().blanker.BlankActive);
  });
  EXPECT_EQ(s.run(), -1);
}

// The program runs through the command interpreter with " /C " and the
// command; the screen is black after it and the menu comes back.
TEST(BlankOptions, AProgramBlankRunsTheCommandThroughTheInterpreter) {
  struct Case { std::string program, typed; std::vector<std::string> argv; };
  const Case cases[] = {
      {"", "chromix", {"/bin/sh", "-c", "chromix"}},
      {"chromix", "", {"/bin/sh", "-c", "chromix"}},
  };
  for (const Case& c : cases) {
    ShellRun s;
    s.writeMenu(oneOption());
    s.dir.write("param.men", paramFile({{15, c.program}}));
    useInterpreter(s, "/bin/sh");
    // Starts false, so the test also fails if the program handler is never called.
    bool blackDuringProgram = false;
    s.host.onProgram = [&](const platform::SimHost::ProgramRun&, platform::VirtualPc&) {
      // Row 2 normally carries the menu title, so 80 spaces there show that the menu was cleared
      // before the program started.
      blackDuringProgram = s.row(2) == std::string(80, ' ') && s.shell().blanker.BlankActive;
      // Moves the simulated clock on 30 seconds. The program starts soon after 3 and so ends at
      // about 33, before the check at 40; no key is sent in between, so the menu must return by
      // itself.
      s.host.advance(30);
      return 0;
    };
    s.host.at(1).key(kAltB);
    s.host.at(2).press(platform::scan::Down).after(0.2).type("\r");
    s.host.at(3).type(c.typed).after(0.1).type("\r");
    s.host.at(40).call([&](platform::VirtualPc&) { EXPECT_TRUE(menuShown(s)) << s.dump(); });
    EXPECT_EQ(s.run(), -1);
    ASSERT_EQ(s.host.programsRun().size(), 1u) << c.program << "/" << c.typed;
    EXPECT_EQ(s.host.programsRun()[0].argv, c.argv);
    EXPECT_TRUE(blackDuringProgram);
    EXPECT_EQ(s.shell().state.BlankKind, "Program");
  }
}

// An empty program text is no program: the screen goes black as with
// "Neither" until a key, and no interpreter is started (it would wait for
// commands typed at it).
TEST(BlankOptions, AnEmptyProgramBlanksLikeNeither) {
  for (const std::string typed : {"", "   "}) {
    ShellRun s;
    s.writeMenu(oneOption());
    // An interpreter is available here, so the empty list of programs run comes from the empty
    // text and not from a missing interpreter.
    useInterpreter(s, "/bin/sh");
    s.host.at(1).key(kAltB);
    s.host.at(2).press(platform::scan::Down).after(0.2).type("\r");
    s.host.at(3).type(typed).after(0.1).type("\r");
    s.host.at(20).call([&](platform::VirtualPc&) {
      EXPECT_TRUE(s.shell().blanker.BlankActive);
      for (int r = 1; r <= 25; ++r) EXPECT_EQ(s.row(r), std::string(80, ' ')) << r;
    });
    s.host.at(21).type("x");
    s.host.at(22).call([&](platform::VirtualPc&) { EXPECT_TRUE(menuShown(s)) << s.dump(); });
    EXPECT_EQ(s.run(), -1);
    EXPECT_TRUE(s.host.programsRun().empty()) << "[" << typed << "]";
    // Although it behaves like "Neither", the kind is recorded as "Program" and not as "None".
    EXPECT_EQ(s.shell().state.BlankKind, "Program");
  }
}

TEST(BlankOptions, AProgramThatCannotRunStillEndsTheBlankWithTheMenu) {
  struct Case { const char* name; std::optional<std::string> interpreter; int status; size_t runs; };
  // Without an interpreter nothing is started, so runs is 0 and the status is unused. In the
  // second case the host is asked once and answers -1.
  const Case cases[] = {
      {"no COMSPEC", std::nullopt, 0, 0},
      {"failing interpreter", "/bin/sh", -1, 1},
  };
  for (const Case& c : cases) {
    ShellRun s;
    s.writeMenu(oneOption());
    s.dir.write("param.men", paramFile({{15, "chromix"}, {16, "Program"}, {17, "Yes"}}));
    s.dir.write("psw.men", testkit::passwordFile("pw"));
    useInterpreter(s, c.interpreter);
    s.host.onProgram = [&](const platform::SimHost::ProgramRun&, platform::VirtualPc&) { return c.status; };
    s.host.at(1).key(kAltB);
    s.host.at(2).type("\r").after(0.5).type("\r");
    s.host.at(3.5).call([&](platform::VirtualPc&) {
      EXPECT_EQ(s.row(11, 34, 18), "( Password Time! )") << c.name << "\n" << s.dump();
    });
    s.host.at(4).type("pw\r");
    s.host.at(5).call([&](platform::VirtualPc&) { EXPECT_TRUE(menuShown(s)) << c.name; });
    EXPECT_EQ(s.run(), -1) << c.name;
    EXPECT_EQ(s.host.programsRun().size(), c.runs) << c.name;
  }
}

TEST(BlankOptions, WithPasswordAllTheWindowOpensOnlyForThePassword) {
  for (const char* typed : {"pw\r", "no\r"}) {
    ShellRun s;
    s.writeMenu(oneOption());
    s.dir.write("param.men", paramFile({{9, "Yes"}}));
    s.dir.write("psw.men", testkit::passwordFile("pw"));
    s.host.at(1).key(kAltB);
    s.host.at(1.5).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(11, 34, 18), "( Password Time! )"); });
    s.host.at(2).type(typed);
    // Of the two inputs only "pw" begins with p, so the window is expected for the right password
    // and must stay closed after the wrong one.
    s.host.at(4).call([&](platform::VirtualPc&) { EXPECT_EQ(windowShown(s), typed[0] == 'p') << typed; });
    EXPECT_EQ(s.run(), -1);
  }
}

}  // namespace

// The sub-menu window of a "-" option: drawing, the highlight, hot letters,
// clicks, macros, passwords and the ways back into the window.
#include <gtest/gtest.h>

#include "param_file.h"
#include "shell_run.h"

using testkit::MenuOption;
using testkit::ShellRun;
using testkit::SubOption;

namespace {

// The title fills exactly 12 cells, so a single foreign character in it makes windowShown false.
const std::string kOptionsTitle = "( Options! )";

bool windowShown(const ShellRun& s) { return s.row(6, 36, 12) == kOptionsTitle; }
bool gateShown(const ShellRun& s) { return s.row(11, 34, 18) == "( Password Time! )"; }
std::string batch(ShellRun& s) { return s.dir.read("doit.bat"); }
std::string ran(const std::string& command) { return "echo off\r\n" + command + "\r\n"; }
std::string description(const std::string& text) { return toolkit::CentreText(text); }

// -Tools with +Payroll, Backup and Editor, then a plain option.
void writeTools(ShellRun& s, const std::string& payrollPassword = "") {
  // The first field of each sub-option repeats the full name of its option, prefix included, and
  // this ties the two together. Tools is option 1 and Other is option 2, so tests type 1 to open
  // the window and 2 to prove that the main menu reads keys again.
  s.writeMenu({{"-Tools", {}, "Tool box", ""}, {"Other", {"run other"}, "", ""}},
              {{"-Tools", "+Payroll", {"run payroll"}, "Pay the staff", payrollPassword},
               {"-Tools", "Backup", {"run backup"}, "Copy the disk", ""},
               {"-Tools", "Editor", {"run editor"}, "Write text", ""}});
}

// The sub-option line drawn in the highlight colours, 0 when none.
int highlightedLine(ShellRun& s) {
  uint8_t highlight = s.shell().colours.attribute(shell::PopupHighlightColours);
  int found = 0;
  for (int i = 1; i <= 5; ++i)
    if (s.attr(i + 7, 30) == highlight) found = found == 0 ? i : -1;
  return found;
}

TEST(SubMenuWindow, WindowShowsTheSubOptionsWithHotLettersAndTheFirstHighlighted) {
  ShellRun s;
  writeTools(s);
  // Keys and calls put on s.host are queued with their time in seconds and take effect during
  // s.run(), so the lambdas may refer to locals that live until then.
  s.host.at(1).type("1");
  s.host.at(1.5).call([&](platform::VirtualPc& pc) {
    const shell::ColourTable& colours = s.shell().colours;
    const uint8_t popup = colours.attribute(shell::PopupColours);
    const uint8_t item = colours.attribute(shell::PopupItemColours);
    ASSERT_TRUE(windowShown(s)) << s.dump();
    EXPECT_EQ(s.row(14, 32, 20), "( Escape to Return )");
    EXPECT_EQ(s.row(8, 29, 8), "+Payroll");
    EXPECT_TRUE(testkit::runHasAttribute(pc.video(), 8, 29, 8,
                                         colours.attribute(shell::PopupHighlightColours)));
    EXPECT_EQ(s.row(9, 29, 6), "Backup");
    // Backup has no plus sign, so its first letter is the hot one and takes the popup colour; the
    // five cells after it take the item colour.
    EXPECT_EQ(s.attr(9, 29), popup);
    EXPECT_TRUE(testkit::runHasAttribute(pc.video(), 9, 30, 5, item));
    EXPECT_EQ(s.row(10, 29, 6), "Editor");
    EXPECT_EQ(s.row(23, 15, 56), description("Pay the staff"));
    // The shadow is black on black, below and to the right of the frame. The titles are in rows 6
    // and 14, so it starts at row 7 and its bottom edge is row 15.
    for (auto [row, col] : {std::pair{7, 58}, {14, 59}, {15, 28}, {15, 59}})
      EXPECT_EQ(s.attr(row, col), 0x00) << "shadow at " << row << "," << col;
  });
  s.host.at(2).press(platform::scan::Down);
  s.host.at(2.5).call([&](platform::VirtualPc& pc) {
    const shell::ColourTable& colours = s.shell().colours;
    const uint8_t item = colours.attribute(shell::PopupItemColours);
    EXPECT_EQ(s.attr(8, 29), item) << "the plus sign";
    EXPECT_EQ(s.attr(8, 30), colours.attribute(shell::PopupColours)) << "the hot letter P";
    EXPECT_TRUE(testkit::runHasAttribute(pc.video(), 8, 31, 6, item));
    EXPECT_EQ(highlightedLine(s), 2);
  });
  // run() gives -1 when the script ends with nothing launched, and 0 after a launched command.
  EXPECT_EQ(s.run(), -1);
}

TEST(SubMenuWindow, ArrowsWrapAndWriteTheDescription) {
  ShellRun s;
  writeTools(s);
  s.host.at(1).type("1");
  struct Step { uint8_t key; int line; const char* description; };
  const Step steps[] = {{platform::scan::Down, 2, "Copy the disk"}, {platform::scan::Down, 3, "Write text"},
                        {platform::scan::Down, 1, "Pay the staff"}, {platform::scan::Up, 3, "Write text"},
                        {platform::scan::Up, 2, "Copy the disk"}};
  double t = 1.5;
  for (const Step& step : steps) {
    s.host.at(t).press(step.key);
    // The look comes 0.2 s after its key and 0.3 s before the next one. The step is copied because
    // the call runs in s.run(), after this loop.
    s.host.at(t + 0.2).call([&s, step](platform::VirtualPc&) {
      EXPECT_EQ(highlightedLine(s), step.line);
      EXPECT_EQ(s.row(23, 15, 56), description(step.description));
    });
    t += 0.5;
  }
  EXPECT_EQ(s.run(), -1);
}

TEST(SubMenuWindow, HotLettersChooseInEitherCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"p", "run payroll"}, {"P", "run payroll"}, {"b", "run backup"},
      {"B", "run backup"},  {"e", "run editor"},  {"E", "run editor"},
      {"\r", "run payroll"},
  };
  for (auto [key, command] : cases) {
    ShellRun s;
    writeTools(s);
    s.host.at(1).type("1");
    s.host.at(1.5).type(key);
    s.host.at(2).type("\r");  // the gate of +Payroll, without a password anywhere
    EXPECT_EQ(s.run(), 0) << key;
    EXPECT_EQ(batch(s), ran(command)) << key;
  }
}

TEST(SubMenuWindow, DigitsMatchThemselvesAndAPlusAloneHasNoHotLetter) {
  struct Case { const char* keys; const char* command; };  // nullptr: the window stays
  // The plus sign is a prefix: the hot letter is the character behind it. The first line has
  // nothing behind it, so typing + chooses nothing and the line is reached with Enter instead.
  const Case cases[] = {
      {"3", "run 3d"}, {"a", "run alpha"}, {"A", "run alpha"}, {"+", nullptr}, {"#", nullptr},
      {"\r\r", "run plus"},  // Enter on the "+" line, then Enter in its gate
  };
  for (const Case& c : cases) {
    ShellRun s;
    s.writeMenu({{"-Mixed", {}, "", ""}},
                {{"-Mixed", "+", {"run plus"}, "", ""}, {"-Mixed", "3D view", {"run 3d"}, "", ""},
                 {"-Mixed", "Alpha", {"run alpha"}, "", ""}});
    s.host.at(1).type("1");
    s.host.at(1.5).type(c.keys);
    if (!c.command) s.host.at(2.5).call([&](platform::VirtualPc&) { EXPECT_TRUE(windowShown(s)) << c.keys; });
    EXPECT_EQ(s.run(), c.command ? 0 : -1) << c.keys;
    EXPECT_EQ(batch(s), c.command ? ran(c.command) : "") << c.keys;
  }
}

TEST(SubMenuWindow, FunctionKeyMacroChoosesByItsFirstKeyAndLeavesTheRest) {
  {
    // The rest of the macro is read by the next reader: here the gate.
    ShellRun s;
    // F1 + 1 is the F2 key, which plays the second macro. Its B picks +Backup although Editor is
    // highlighted, and the gate then reads key! as if typed, with no further key in the script.
    s.writeMenu({{"-Tools", {}, "", ""}}, {{"-Tools", "Editor", {"run editor"}, "", ""},
                                           {"-Tools", "+Backup", {"run backup"}, "", "key"}});
    s.dir.write("macro.men", testkit::macroFile({"", "Bkey!"}));
    s.host.at(1).type("1");
    s.host.at(1.5).press(platform::scan::F1 + 1);
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(batch(s), ran("run backup"));
  }
  ShellRun s;
  writeTools(s);
  s.dir.write("macro.men", testkit::macroFile({"", "Bxy"}));
  s.host.at(1).type("1");
  s.host.at(1.5).press(platform::scan::F1 + 1);
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batch(s), ran("run backup"));
  // Backup has no gate in this menu, so nothing reads the x and y behind the B. They must still be
  // waiting at the keyboard after the run, in their order.
  EXPECT_EQ(s.pc().readKeyText(), "x");
  EXPECT_EQ(s.pc().readKeyText(), "y");
}

TEST(SubMenuWindow, ProtectedSubMenuAsksBeforeTheWindowOpens) {
  struct Case { const char* typed; bool opens; };
  for (const Case c : {Case{"no\r", false}, Case{"pw\r", true}}) {
    ShellRun s;
    // The minus makes the option a sub-menu and the plus puts the gate before it. A wrong password
    // must leave neither gate nor window on the screen.
    s.writeMenu({{"-+Secure", {}, "", "pw"}}, {{"-+Secure", "Backup", {"run backup"}, "", ""}});
    s.host.at(1).type("1");
    s.host.at(1.2).call([&](platform::VirtualPc&) {
      EXPECT_TRUE(gateShown(s)) << c.typed;
      EXPECT_FALSE(windowShown(s)) << c.typed;
    });
    s.host.at(1.5).type(c.typed);
    s.host.at(2.5).call([&](platform::VirtualPc&) {
      EXPECT_FALSE(gateShown(s)) << c.typed;
      EXPECT_EQ(windowShown(s), c.opens) << c.typed;
    });
    EXPECT_EQ(s.run(), -1);
  }
}

TEST(SubMenuWindow, RefusedSubOptionPasswordReturnsToTheSameWindowAndHighlight) {
  ShellRun s;
  s.writeMenu({{"-Tools", {}, "", ""}}, {{"-Tools", "Editor", {"run editor"}, "", ""},
                                         {"-Tools", "+Backup", {"run backup"}, "Copy the disk", "bk"}});
  s.host.at(1).type("1");
  s.host.at(1.5).press(platform::scan::Down);
  s.host.at(2).type("\r");
  s.host.at(2.5).type("xx\r");
  s.host.at(3.5).call([&](platform::VirtualPc&) {
    EXPECT_FALSE(gateShown(s));
    EXPECT_TRUE(windowShown(s)) << s.dump();
    EXPECT_EQ(highlightedLine(s), 2);
    EXPECT_EQ(s.row(23, 15, 56), description("Copy the disk"));
  });
  s.host.at(4).type("\r");
  s.host.at(4.5).type("bk\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batch(s), ran("run backup"));
}

TEST(SubMenuWindow, SubOptionWithoutItsOwnPasswordTakesTheGeneralOne) {
  ShellRun s;
  // The password field of +Payroll is empty. The gate then wants the password from psw.men, not
  // that of the option the sub-option belongs to.
  s.writeMenu({{"-+Tools", {}, "", "main"}}, {{"-+Tools", "+Payroll", {"run payroll"}, "", ""}});
  s.dir.write("psw.men", testkit::passwordFile("general"));
  s.host.at(1).type("1");
  s.host.at(1.5).type("main\r");  // the option's own password opens the window
  s.host.at(2.5).type("p");
  s.host.at(3).type("main\r");    // but does not launch the sub-option
  s.host.at(4).call([&](platform::VirtualPc&) { EXPECT_TRUE(windowShown(s)); });
  s.host.at(4.5).type("p");
  s.host.at(5).type("general\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batch(s), ran("run payroll"));
}

TEST(SubMenuWindow, PasswordAllAsksForEverySubOption) {
  ShellRun s;
  writeTools(s);
  // With this setting Editor gets the gate though it has no plus sign, and its empty password
  // field makes the general one count. The script types a single password, so the window itself
  // opens without asking.
  s.dir.write("param.men", testkit::paramFile({{9, "Yes"}}));
  s.dir.write("psw.men", testkit::passwordFile("general"));
  s.host.at(1).type("1");
  s.host.at(1.5).type("e");
  s.host.at(2).call([&](platform::VirtualPc&) { EXPECT_TRUE(gateShown(s)); });
  s.host.at(2.5).type("general\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batch(s), ran("run editor"));
}

TEST(SubMenuWindow, EscAndTheRightButtonCloseTheWindow) {
  struct Case { const char* name; bool byKey; int button; };
  const Case cases[] = {{"Esc", true, 0}, {"right", false, platform::button::Right},
                        {"middle", false, platform::button::Middle}};
  for (const Case& c : cases) {
    ShellRun s;
    writeTools(s);
    std::vector<std::string> before;
    s.host.at(0.8).call([&](platform::VirtualPc& pc) { before = testkit::screenLines(pc.video()); });
    s.host.at(1).type("1");
    if (c.byKey) s.host.at(1.5).press(platform::scan::Esc);
    else s.host.at(1.5).click(3, 3, c.button);
    s.host.at(2.5).call([&](platform::VirtualPc& pc) {
      std::vector<std::string> after = testkit::screenLines(pc.video());
      // The text must match, colours are not compared. Row 24 is left out because its clock has
      // moved on since 0.8.
      for (int r = 1; r <= 23; ++r) EXPECT_EQ(after[r - 1], before[r - 1]) << c.name << " row " << r;
      EXPECT_EQ(s.shell().loop.ChosenOption, 0);
    });
    s.host.at(3).type("2");  // the main loop reads keys again
    EXPECT_EQ(s.run(), 0) << c.name;
    EXPECT_EQ(batch(s), ran("run other")) << c.name;
  }
}

TEST(SubMenuWindow, ClicksOnTheShownLinesChoose) {
  struct Case { int row, col; const char* command; };  // nullptr: nothing happens
  // Row minus 7 gives the line, so row 9 is Backup. The cells that count run from column 29 to 54,
  // which 28 and 55 just miss, and row 7 lies above the first line.
  const Case cases[] = {
      {9, 29, "run backup"}, {10, 54, "run editor"}, {8, 40, "run payroll"},
      {11, 40, nullptr},  // below the last sub-option shown
      {9, 55, nullptr},   {9, 28, nullptr}, {7, 40, nullptr},
  };
  for (const Case& c : cases) {
    ShellRun s;
    writeTools(s);
    s.host.at(1).type("1");
    s.host.at(1.5).click(c.row, c.col);
    s.host.at(2.5).type("\r");  // +Payroll's gate, or Enter on the unchanged highlight
    if (!c.command)
      s.host.at(3).call([&](platform::VirtualPc&) { EXPECT_TRUE(gateShown(s)) << "Enter reached +Payroll"; });
    // After a click that missed, Enter opens the gate of +Payroll, which nobody answers, so
    // nothing is launched.
    EXPECT_EQ(s.run(), c.command ? 0 : -1) << c.row << "," << c.col;
    EXPECT_EQ(batch(s), c.command ? ran(c.command) : "") << c.row << "," << c.col;
  }
}

TEST(SubMenuWindow, AnEmptySubMenuClosesOnEnterAndIgnoresTheArrows) {
  ShellRun s;
  // No sub-option names -Empty, so the window opens without lines. The arrows have nothing to wrap
  // over and must leave it blank and open.
  s.writeMenu({{"-Empty", {}, "", ""}, {"Other", {"run other"}, "", ""}});
  s.host.at(1).type("1");
  s.host.at(1.5).press(platform::scan::Down).press(platform::scan::Up);
  s.host.at(2).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(windowShown(s));
    EXPECT_EQ(s.row(8, 27, 30), std::string(30, ' '));
  });
  s.host.at(2.5).type("\r");
  s.host.at(3).call([&](platform::VirtualPc&) { EXPECT_FALSE(windowShown(s)); });
  s.host.at(3.5).type("2");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batch(s), ran("run other"));
}

TEST(SubMenuWindow, ViewAndFailedMenuSwitchFromASubOptionComeBackToTheWindow) {
  ShellRun s;
  s.writeMenu({{"-Tools", {}, "", ""}}, {{"-Tools", "View", {"%readme.txt"}, "", ""},
                                         {"-Tools", "Switch", {"#NOPE"}, "", ""},
                                         {"-Tools", "Backup", {"run backup"}, "", ""}});
  s.dir.write("readme.txt", "hello\r\n");
  s.host.at(1).type("1");
  s.host.at(1.5).press(platform::scan::Down);
  s.host.at(2).type("v");
  s.host.at(3).press(platform::scan::Esc);  // leaves the viewer, whatever it shows
  s.host.at(3.5).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(windowShown(s)) << s.dump();
    EXPECT_EQ(highlightedLine(s), 2);
  });
  s.host.at(4).type("s");
  s.host.at(4.5).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(12, 25, 24), "NOPE.MNU does not exist."); });
  s.host.at(5).type("x");
  s.host.at(5.5).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(windowShown(s)) << s.dump();
    EXPECT_EQ(highlightedLine(s), 2);
  });
  s.host.at(6).type("b");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batch(s), ran("run backup"));
}

TEST(SubMenuWindow, EscAfterAReEntryLeavesTheMenuAsItWas) {
  struct Case { const char* name; const char* choose; const char* answer; };
  const Case cases[] = {{"refused password", "k", "no\r"}, {"view", "v", "\x1B"}, {"failed switch", "s", "x"}};
  for (const Case& c : cases) {
    ShellRun s;
    s.writeMenu({{"-Tools", {}, "Tool box", ""}}, {{"-Tools", "View", {"%readme.txt"}, "", ""},
                                                   {"-Tools", "Switch", {"#NOPE"}, "", ""},
                                                   {"-Tools", "+Kept", {"run kept"}, "", "yes"}});
    s.dir.write("readme.txt", "hello\r\n");
    std::vector<std::string> before;
    s.host.at(0.8).call([&](platform::VirtualPc& pc) { before = testkit::screenLines(pc.video()); });
    s.host.at(1).type("1");
    s.host.at(1.5).type(c.choose);
    s.host.at(2).type(c.answer);
    s.host.at(3).call([&](platform::VirtualPc&) { EXPECT_TRUE(windowShown(s)) << c.name << "\n" << s.dump(); });
    s.host.at(3.5).press(platform::scan::Esc);
    s.host.at(4).call([&](platform::VirtualPc& pc) {
      std::vector<std::string> after = testkit::screenLines(pc.video());
      // The window has been entered twice by now, yet one Esc must bring back the text from before
      // the first opening, with no trace of window, gate, viewer or message.
      for (int r = 1; r <= 23; ++r) EXPECT_EQ(after[r - 1], before[r - 1]) << c.name << " row " << r;
    });
    EXPECT_EQ(s.run(), -1);
  }
}

}  // namespace

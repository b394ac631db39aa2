// Starred command lines: the command addition window, its argument field,
// Alt-F picking, F-key macros, and the cancel of the whole launch.
#include <gtest/gtest.h>

#include "shell_run.h"

using testkit::crlfSplit;
using testkit::MenuOption;
using testkit::ShellRun;
using testkit::kAltF;
namespace scan = platform::scan;

namespace {

// The title of the window on its top frame line, and the sign used here for the window being open.
const std::string kTitle = "( Command Addition Time! )";

bool additionShown(const ShellRun& s) { return s.row(8, 29, static_cast<int>(kTitle.size())) == kTitle; }
// The batch file as lines. The first is "echo off", so index 1 is the option's first command. It
// is empty when nothing was written.
std::vector<std::string> batch(ShellRun& s) { return crlfSplit(s.dir.read("doit.bat")); }
// The cursor as a 1-based row and column.
std::pair<int, int> cursor(const platform::VirtualPc& pc) {
  // The video card counts from 0, the screen helpers from 1.
  return {pc.video().cursorRow() + 1, pc.video().cursorCol() + 1};
}

// Enter on an empty field adds nothing, not even the blank.
TEST(CommandAddition, ThePlainFormAppendsTheArgumentAfterOneBlank) {
  const std::pair<std::string, std::string> cases[] = {{"\r", "dir"}, {"a:\r", "dir 'a:'"}};
  for (const auto& [typed, written] : cases) {
    ShellRun s;
    s.writeMenu({{"Directory", {"*dir"}, "", ""}});
    s.host.at(1).type("1");
    s.host.at(2).type(typed);
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(batch(s), (std::vector<std::string>{"echo off", "dir" + written.substr(3)}));
  }
}

// What is typed is split into words, and each word is put in single quotes, so the shell takes it
// as text and not as an operator or substitution. Double quotes join words and are dropped; a line
// feed separates words like a blank. A single quote inside a word closes the quotes, is escaped
// and opens them again: it's becomes 'it'\''s'.
TEST(CommandAddition, TypedWordsAreLiteralWordsOfTheMenusCommand) {
  struct Case {
    std::string typed, written;
  };
  const Case cases[] = {
      {"x; id; sh", "echo Hello 'x;' 'id;' 'sh'"},
      {"$(touch PWNED) `id`", "echo Hello '$(touch' 'PWNED)' '`id`'"},
      {"\"my file.txt\" *", "echo Hello 'my file.txt' '*'"},
      {"it's > out", "echo Hello 'it'\\''s' '>' 'out'"},
      {"a\nb", "echo Hello 'a' 'b'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ShellRun s;
    // The menu's own command keeps its meaning to the shell.
    s.writeMenu({{"Greet", {"*echo Hello | tr a-z A-Z"}, "", ""}});
    s.host.at(1).type("1");
    s.host.at(2).type(c.typed + "\r");
    EXPECT_EQ(s.run(), 0);
    // written begins with the 10 characters of "echo Hello"; the rest, such as " 'a' 'b'", is what
    // must follow the menu's full command.
    EXPECT_EQ(batch(s)[1], "echo Hello | tr a-z A-Z" + c.written.substr(10));
  }
}

TEST(CommandAddition, TheWindowTheCommandAndTheField) {
  ShellRun s;
  s.writeMenu({{"Directory", {"*dir"}, "", ""}});
  s.host.at(1).type("1");
  s.host.at(1.5).call([&](platform::VirtualPc& pc) {
    ASSERT_TRUE(additionShown(s)) << s.dump();
    // Read from the loaded settings, so the test holds for whatever colours are set.
    const uint8_t window = s.shell().colours.attribute(shell::AdditionColours);
    const uint8_t field = s.shell().colours.attribute(shell::AdditionFieldColours);
    // The double-line corners: the window runs from row 8, column 14 to row 18, column 67.
    EXPECT_EQ(s.row(8, 14, 1), "\xC9");
    EXPECT_EQ(s.row(18, 67, 1), "\xBC");
    EXPECT_EQ(s.row(9, 24, 35), "Now add an addition, or argument to");
    EXPECT_EQ(s.row(10, 24, 37), "the command below. Or just hit enter.");
    EXPECT_EQ(s.attr(9, 24), window);
    EXPECT_EQ(s.row(12, 18, 4), ">dir");
    EXPECT_EQ(s.attr(12, 18), field);
    EXPECT_EQ(s.row(18, 31, 20), "( Escape to Return )");
    EXPECT_EQ(s.attr(18, 31), field);
    // The shadow: columns 68-69 on rows 9-18, row 19 from column 16.
    EXPECT_EQ(s.attr(9, 68), 0x00);
    EXPECT_EQ(s.attr(18, 69), 0x00);
    EXPECT_EQ(s.attr(19, 16), 0x00);
    // Column 15 is just left of the shadow's bottom row, which is shifted to the right of the
    // window.
    EXPECT_NE(s.attr(19, 15), 0x00);
    // The > is in column 18, dir in 19 to 21, one blank in 22, and the field starts in 23.
    EXPECT_EQ(cursor(pc), std::make_pair(12, 23));
    EXPECT_FALSE(pc.video().cursorShape().hidden());
    EXPECT_EQ(pc.video().cursorShape(), s.shell().state.FullBlockCursor);
  });
  s.host.at(2).type("abc");
  s.host.at(2.5).call([&](platform::VirtualPc& pc) {
    EXPECT_EQ(s.row(12, 23, 3), "abc");
    EXPECT_EQ(s.attr(12, 24), s.shell().colours.attribute(shell::AdditionFieldColours));
    // Three characters further on from column 23.
    EXPECT_EQ(cursor(pc), std::make_pair(12, 26));
  });
  s.host.at(3).type("\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batch(s)[1], "dir 'abc'");
}

// One starred line and how the window should show it; captionCol counts from 1.
struct CaptionCase {
  const char* what;
  std::string line;
  std::string command;  // as shown after ">"
  std::string caption;
  int captionCol;
};

TEST(CommandAddition, CaptionsOfTheQuotedForm) {
  const std::string fifty(50, 'x');
  // The text after the first quote is the caption, and the one character before that quote is
  // dropped, blank or not: copy"Target leaves cop, and two blanks leave one. Captions are centred:
  // the column is 41 less half the length, rounded down. "( Target drive )" has 16 characters and
  // starts at 33, "( Where )" has 9 and starts at 37.
  const CaptionCase cases[] = {
      {"a caption", "*copy \"Target drive", "copy", "( Target drive )", 33},
      {"no caption text", "*copy \"", "copy", "( Push Alt-F to pick from file directory. )", 20},
      {"no blank before the quote", "*copy\"Target", "cop", "( Target )", 36},
      {"no command", "*\"Caption", "", "( Caption )", 36},
      {"a caption cut to 44", "*x \"" + fifty, "x", "( " + std::string(44, 'x') + " )", 17},
      {"a second quote is caption", "*a \"say \"hi\"", "a", "( say \"hi\" )", 35},
      {"blanks in the command stay", "*xcopy /s  \"Where", "xcopy /s ", "( Where )", 37},
  };
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.what);
    ShellRun s;
    s.writeMenu({{"Copy", {c.line}, "", ""}});
    s.host.at(1).type("1");
    s.host.at(1.5).call([&](platform::VirtualPc& pc) {
      ASSERT_TRUE(additionShown(s)) << s.dump();
      EXPECT_EQ(s.row(18, c.captionCol, static_cast<int>(c.caption.size())), c.caption);
      // The frame line reaches right up to the caption, so the caption starts no earlier than
      // expected.
      EXPECT_EQ(s.row(18, c.captionCol - 1, 1), "\xCD");
      EXPECT_EQ(s.row(12, 18, static_cast<int>(c.command.size()) + 1), ">" + c.command);
      // The > in column 18, the command from 19 on and one blank put the field at 20 plus the
      // command's length; an empty command gives 20.
      EXPECT_EQ(cursor(pc), std::make_pair(12, 20 + static_cast<int>(c.command.size())));
    });
    s.host.at(2).type("z\r");
    EXPECT_EQ(s.run(), 0);
    // The caption does not reach the batch file; the command as shown, one blank and the quoted
    // word do.
    EXPECT_EQ(batch(s)[1], c.command + " 'z'");
  }
}

TEST(CommandAddition, TheDefaultCaptionHoldsAltFWhereAClickPicksAFile) {
  ShellRun s;
  s.writeMenu({{"Copy", {"*copy \""}, "", ""}});
  s.dir.write("notes.txt", "n");
  s.host.at(1).type("1");
  // The caption starts in column 20 and "( Push " takes 7 cells, so Alt-F fills columns 27 to 31.
  s.host.at(1.5).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(18, 27, 5), "Alt-F"); });
  // Column 29 lies in the middle of Alt-F, and the click acts as that key.
  s.host.at(2).click(18, 29);
  s.host.at(3).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(13, 17, 17), "Enter file spec: ") << s.dump(); });
  s.host.at(3.5).type("\r");
  // The two files are notes.txt and the menu file itself.
  s.host.at(4).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(7, 21, 20), "(  2 file(s) found )") << s.dump(); });
  // Leaving the picker puts nothing in the field, so the Enter that follows launches the bare
  // command.
  s.host.at(4.5).press(platform::scan::Esc);
  s.host.at(5).type("\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batch(s)[1], "copy");
}

// Command and field share 47 cells, so an empty command leaves all 47 to the field. Of the 50
// characters typed the last three are lost. The blank between command and argument is written even
// when the command is empty.
TEST(CommandAddition, AnEmptyCommandLeavesAFieldOfFortySeven) {
  ShellRun s;
  s.writeMenu({{"Run", {"*\"What to run"}, "", ""}});
  s.host.at(1).type("1");
  s.host.at(2).type(std::string(50, 'w') + "\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batch(s)[1], " '" + std::string(47, 'w') + "'");
}

// The other end of the same rule: 47 less 47 leaves no cell to type in. Letters and function keys
// are ignored and the window stays open until Enter or Esc.
TEST(CommandAddition, ACommandOfFortySevenLeavesNoFieldOnlyEnterAndEsc) {
  ShellRun s;
  const std::string command(47, 'c');
  s.writeMenu({{"Long", {"*" + command}, "", ""}});
  s.host.at(1).type("1");
  s.host.at(2).type("abc").press(scan::F1);
  s.host.at(2.5).call([&](platform::VirtualPc&) { EXPECT_TRUE(additionShown(s)); });
  s.host.at(3).type("\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batch(s)[1], command);
}

// Each starred line takes the next row of one window, 12, 13 and 14, while the caption on the
// bottom frame is replaced each time.
TEST(CommandAddition, ThreeStarredLinesShareTheWindow) {
  ShellRun s;
  s.writeMenu({{"Three", {"*first \"One", "echo between", "*second \"Two", "*third"}, "", ""}});
  s.host.at(1).type("1");
  s.host.at(2).type("1\r");
  s.host.at(2.5).call([&](platform::VirtualPc& pc) {
    EXPECT_EQ(s.row(12, 18, 6), ">first");
    EXPECT_EQ(s.row(12, 25, 1), "1") << "the previous line stays in the window";
    EXPECT_EQ(s.row(13, 18, 7), ">second");
    // The inside of the bottom frame, columns 15 to 66: 23 + 7 + 22 = 52 cells. Checking it whole
    // shows that nothing of the earlier caption is left.
    EXPECT_EQ(s.row(18, 15, 52), std::string(23, '\xCD') + "( Two )" + std::string(22, '\xCD'));
    // The field follows its own command: 20 plus the 6 letters of second.
    EXPECT_EQ(cursor(pc), std::make_pair(13, 26));
  });
  s.host.at(3).type("2\r");
  s.host.at(3.5).call([&](platform::VirtualPc&) {
    EXPECT_EQ(s.row(14, 18, 6), ">third");
    EXPECT_EQ(s.row(18, 31, 20), "( Escape to Return )");
    // The frame left of the new caption, from column 16 to 30, is whole again.
    EXPECT_EQ(s.row(18, 16, 15), std::string(15, '\xCD'));
  });
  s.host.at(4).type("3\r");
  EXPECT_EQ(s.run(), 0);
  // The unstarred line keeps its place between the others although no window opened for it.
  EXPECT_EQ(batch(s), (std::vector<std::string>{"echo off", "first '1'", "echo between", "second '2'", "third '3'"}));
}

TEST(CommandAddition, FunctionKeysTypeTheirMacroOtherKeysDoNothing) {
  ShellRun s;
  s.writeMenu({{"Directory", {"*dir"}, "", ""}});
  // Records go by function key: the third is F3's and the fourth, F4's, is empty.
  s.dir.write("macro.men", testkit::macroFile({"", "", "b:\\util", ""}));
  s.host.at(1).type("1");
  // F3 types its macro as if by hand; F11, Up and the empty F4 must leave the field and the cursor
  // alone.
  s.host.at(2).type("/w ").press(scan::F3).press(scan::F11).press(scan::Up).press(scan::F4);
  s.host.at(2.5).call([&](platform::VirtualPc& pc) {
    EXPECT_TRUE(additionShown(s));
    // The field starts in column 23; 3 characters typed and 7 from the macro put the cursor in
    // column 33.
    EXPECT_EQ(cursor(pc), std::make_pair(12, 33));
  });
  s.host.at(3).press(platform::scan::Tab).type("\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batch(s)[1], "dir '/w' 'b:\\util'");
}

// The lines before the starred one must not reach doit.bat either, so the batch file may be
// written only once every addition has been answered.
TEST(CommandAddition, EscCancelsTheWholeLaunchAndNothingOfItIsWritten) {
  ShellRun s;
  s.writeMenu({{"Copy", {"echo first", "*copy \"Target", "echo last"}, "", ""}});
  std::vector<std::string> menu;
  // The menu as it was before the launch, to compare with the screen after the cancel.
  s.host.at(1).call([&](platform::VirtualPc& pc) { menu = testkit::screenLines(pc.video()); });
  s.host.at(1.5).type("1");
  s.host.at(2).type("abc\x1b");
  s.host.at(3).call([&](platform::VirtualPc& pc) {
    const std::vector<std::string> now = testkit::screenLines(pc.video());
    // All but the clock's row.
    for (int r = 1; r <= 23; ++r) EXPECT_EQ(now[r - 1], menu[r - 1]) << "the menu is back, row " << r;
    // The counter picks the row for a command and the flag marks the cancel. Left as they were,
    // they would disturb the next launch, which is tried below.
    EXPECT_EQ(s.shell().addition.AdditionCounter, 0);
    EXPECT_FALSE(s.shell().addition.AdditionCancelled);
    EXPECT_EQ(batch(s), std::vector<std::string>{}) << "not the lines before the cancelled one";
  });
  // A later launch starts the window afresh, its command on row 12 again.
  s.host.at(4).type("1");
  s.host.at(4.5).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(additionShown(s));
    EXPECT_EQ(s.row(12, 18, 5), ">copy");
  });
  // The abc of the cancelled launch is gone: the field starts empty.
  s.host.at(5).type("b:\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batch(s), (std::vector<std::string>{"echo off", "echo first", "copy 'b:'", "echo last"}));
}

TEST(CommandAddition, ARightClickInTheFieldCancelsLikeEsc) {
  ShellRun s;
  s.writeMenu({{"Directory", {"*dir"}, "", ""}});
  s.host.at(1).type("1");
  s.host.at(2).click(12, 30, platform::button::Right);
  s.host.at(3).call([&](platform::VirtualPc&) { EXPECT_FALSE(additionShown(s)); });
  // The menu is back and waits for a key, so nothing was launched.
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(batch(s), std::vector<std::string>{});
}

TEST(CommandAddition, AltFPutsThePickedNameIntoTheFieldAtTheEditingPosition) {
  ShellRun s;
  s.writeMenu({{"Type", {"*type"}, "", ""}});
  // Written out of alphabetical order, as the list below is expected to be sorted.
  s.dir.write("beta.doc", "b");
  s.dir.write("alpha.doc", "a");
  s.dir.write("gamma.txt", "g");
  s.host.at(1).type("1");
  // The text typed first must stay, with the picked name put in after it.
  s.host.at(2).type("x ").key(kAltF);
  s.host.at(2.5).call([&](platform::VirtualPc& pc) {
    // "Enter file spec: " with width 31: W = 52, L = 15.
    EXPECT_EQ(s.row(12, 13, 1), "\xC9");
    EXPECT_EQ(s.row(12, 68, 1), "\xBB");
    // The prompt's 17 characters end in column 33, the bracket is in 34, and the field of 31 fills
    // columns 35 to 65, up to the closing bracket in 66.
    EXPECT_EQ(s.row(13, 17, 21), "Enter file spec: [*.*");
    EXPECT_EQ(s.row(13, 66, 1), "]");
    EXPECT_EQ(cursor(pc), std::make_pair(13, 35));
  });
  // The cursor stands at the start of the field, so Ctrl-End clears the preset *.* and the new
  // pattern replaces it.
  s.host.at(3).key({scan::End, platform::mod::Ctrl, 0}).type("*.doc\r");
  s.host.at(3.5).call([&](platform::VirtualPc&) {
    EXPECT_EQ(s.row(7, 21, 20), "(  2 file(s) found )") << s.dump();
    EXPECT_EQ(s.row(8, 21, 12), "alpha.doc   ");
    EXPECT_EQ(s.row(9, 21, 12), "beta.doc    ");
    // The first name is highlighted, so one Down moves to beta.doc.
    EXPECT_EQ(s.attr(8, 21), s.shell().colours.attribute(shell::PopupHighlightColours));
  });
  s.host.at(4).press(scan::Down).type("\r");
  s.host.at(4.5).call([&](platform::VirtualPc& pc) {
    EXPECT_EQ(s.row(12, 18, 20), ">type x beta.doc    ") << s.dump();
    // The field starts in column 24, and "x beta.doc" has 10 characters.
    EXPECT_EQ(cursor(pc), std::make_pair(12, 34));
  });
  // Typing replaces the character under the cursor: y takes the place of x, and the rest does not
  // move.
  s.host.at(5).press(scan::Home).type("y\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batch(s)[1], "type 'y' 'beta.doc'");
}

// Every cell of rows 1-23 (the clock's row left out) as character and
// attribute, but for the argument field of row 12 from `fieldCol` on.
using Cells = std::vector<std::pair<uint8_t, uint8_t>>;
// Two such lists are equal when nothing outside the field changed, neither text nor colour. That
// is how the test below shows that a long name does not spill over the frame.
Cells cellsAroundTheField(const platform::VirtualPc& pc, int fieldCol, int width) {
  Cells cells;
  for (int r = 1; r <= 23; ++r)
    for (int c = 1; c <= platform::ScreenCols; ++c)
      if (r != 12 || c < fieldCol || c >= fieldCol + width)
        cells.emplace_back(pc.video().character(r, c), pc.video().attribute(r, c));
  return cells;
}

TEST(CommandAddition, ANameLongerThanTheFieldScrollsInItAndReachesTheCommandWhole) {
  ShellRun s;
  s.writeMenu({{"Count", {"*wc -c"}, "", ""}});
  const std::string name = "another_long_name_here_and_then_some_more_to_make_it_long.txt";  // 61
  s.dir.write(name, "x");
  // The field: 42 cells from column 25, inside the frame at column 67.
  const int fieldCol = 25, width = 42;
  Cells before;
  s.host.at(1).type("1");
  s.host.at(1.5).call([&](platform::VirtualPc& pc) {
    ASSERT_TRUE(additionShown(s)) << s.dump();
    before = cellsAroundTheField(pc, fieldCol, width);
  });
  s.host.at(2).key(kAltF);
  s.host.at(2.5).type("\r");  // *.*
  s.host.at(3).call([&](platform::VirtualPc&) { ASSERT_EQ(s.row(8, 21, 12), name.substr(0, 12)) << s.dump(); });
  s.host.at(3.5).type("\r");
  s.host.at(4).call([&](platform::VirtualPc& pc) {
    // The spec prompt and the picker have been open over the window by now, so this also shows
    // that both gave back what they covered.
    EXPECT_TRUE(cellsAroundTheField(pc, fieldCol, width) == before) << s.dump();
    EXPECT_EQ(s.row(12, 67, 1), "\xBA");
    EXPECT_EQ(s.row(13, 14, 1), "\xBA");
    // The name's end, and the cell for what comes next under the cursor.
    EXPECT_EQ(s.row(12, fieldCol, width), name.substr(20) + " ");
    EXPECT_EQ(cursor(pc), std::make_pair(12, 66));
  });
  s.host.at(4.5).press(scan::Home);
  s.host.at(5).call([&](platform::VirtualPc& pc) {
    // Home scrolls back, so the field now shows the first 42 characters and the end is out of
    // sight.
    EXPECT_EQ(s.row(12, fieldCol, width), name.substr(0, width));
    EXPECT_EQ(cursor(pc), std::make_pair(12, fieldCol));
  });
  s.host.at(5.5).press(scan::End).type(" 1");
  s.host.at(6).call([&](platform::VirtualPc& pc) {
    // With " 1" added the text has 63 characters: 22 are scrolled out, and 39 of the name, the two
    // new ones and the free cell fill the 42.
    EXPECT_EQ(s.row(12, fieldCol, width), name.substr(22) + " 1 ");
    EXPECT_TRUE(cellsAroundTheField(pc, fieldCol, width) == before) << s.dump();
  });
  s.host.at(6.5).type("\r");
  EXPECT_EQ(s.run(), 0);
  // The width limits what is shown of a picked name, not what is written.
  EXPECT_EQ(batch(s)[1], "wc -c '" + name + "' '1'");
}

// The text is already longer than the field is wide when F3 is pressed, so the macro has to go on
// at the end of the text and not at the edge of the window.
TEST(CommandAddition, AMacroAfterALongPickedNameGoesOnAfterIt) {
  ShellRun s;
  s.writeMenu({{"Count", {"*wc -c"}, "", ""}});
  s.dir.write("macro.men", testkit::macroFile({"", "", "b:\\util", ""}));
  const std::string name = "another_long_name_here_and_then_some_more_to_make_it_long.txt";
  s.dir.write(name, "x");
  s.host.at(1).type("1");
  s.host.at(2).key(kAltF);
  s.host.at(2.5).type("\r");
  s.host.at(3).type("\r");
  s.host.at(3.5).type(" ").press(scan::F3);
  s.host.at(4).type("\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batch(s)[1], "wc -c '" + name + "' 'b:\\util'");
}

TEST(CommandAddition, EscInTheSpecPromptOrThePickerGoesBackToTheField) {
  ShellRun s;
  s.writeMenu({{"Type", {"*type"}, "", ""}});
  s.host.at(1).type("1");
  // The two letters must survive three trips through Alt-F: Esc at the prompt, Esc in the list,
  // and a pattern that matches nothing.
  s.host.at(2).type("ab").key(kAltF);
  s.host.at(2.5).press(scan::Esc);
  s.host.at(3).key(kAltF);
  s.host.at(3.5).type("\r");                // *.* lists the menu file
  s.host.at(4).press(scan::Esc);
  s.host.at(4.5).key(kAltF);
  s.host.at(5).key({scan::End, platform::mod::Ctrl, 0}).type("*.none\r");
  s.host.at(5.5).call([&](platform::VirtualPc&) {
    EXPECT_EQ(s.row(12, 20, 24), "No matching files found.") << s.dump();
    EXPECT_EQ(s.row(13, 20, 31), "Please hit -Enter- to continue.");
  });
  s.host.at(6).click(20, 5).after(0.5).call([&](platform::VirtualPc&) {
    EXPECT_EQ(s.row(12, 20, 24), "No matching files found.") << "a button does not close the notice";
  });
  s.host.at(7).type("\r");
  s.host.at(7.5).call([&](platform::VirtualPc& pc) {
    EXPECT_TRUE(additionShown(s));
    // Column 24 plus the two letters: text and cursor are as they were before the first Alt-F.
    EXPECT_EQ(cursor(pc), std::make_pair(12, 26));
  });
  s.host.at(8).type("c\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batch(s)[1], "type 'abc'");
}

TEST(CommandAddition, EscFromASubOptionGoesBackToTheSubMenuWindow) {
  ShellRun s;
  // The second list holds the sub-options. The window for the starred command here opens over the
  // sub-menu and not over the menu.
  s.writeMenu({{"-Tools", {}, "", ""}}, {{"-Tools", "Lister", {"*dir \"Where"}, "", ""}});
  s.host.at(1).type("1");
  s.host.at(1.5).type("\r");
  s.host.at(2).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(additionShown(s)) << s.dump();
    EXPECT_EQ(s.row(12, 18, 4), ">dir");
  });
  // Cancelling goes back a single level, to the window the launch came from.
  s.host.at(2.5).press(scan::Esc);
  s.host.at(3).call([&](platform::VirtualPc&) {
    EXPECT_FALSE(additionShown(s));
    EXPECT_EQ(s.row(6, 36, 12), "( Options! )") << s.dump();
  });
  // Enter picks the highlighted sub-option again, which shows that the sub-menu window still takes
  // keys after the cancel.
  s.host.at(3.5).type("\r");
  s.host.at(4).type("c:\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(batch(s), (std::vector<std::string>{"echo off", "dir 'c:'"}));
}

// By the second line the addition window has been drawn on twice. What it gives back must still be
// the sub-menu saved before it opened, not its own state after the first line.
TEST(CommandAddition, EscAtALaterLineOfASubOptionGivesBackTheSubMenuWindowAsItWas) {
  ShellRun s;
  s.writeMenu({{"-Tools", {}, "", ""}}, {{"-Tools", "Lister", {"*dir \"Where", "*ls \"Again"}, "", ""}});
  std::vector<std::string> window;
  s.host.at(1).type("1");
  s.host.at(1.5).call([&](platform::VirtualPc& pc) {
    ASSERT_EQ(s.row(6, 36, 12), "( Options! )") << s.dump();
    // The sub-menu over the menu, taken before the launch.
    window = testkit::screenLines(pc.video());
  });
  s.host.at(2).type("\r");
  s.host.at(2.5).type("c:\r");
  // The first line has been answered, and the second waits on the next row of the same window.
  s.host.at(3).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(13, 18, 3), ">ls") << s.dump(); });
  s.host.at(3.5).press(scan::Esc);
  s.host.at(4).call([&](platform::VirtualPc& pc) {
    const std::vector<std::string> now = testkit::screenLines(pc.video());
    // Rows 24 and 25 are left out, as the clock stands below row 23 and may have moved on.
    for (int r = 1; r <= 23; ++r) EXPECT_EQ(now[r - 1], window[r - 1]) << "row " << r;
  });
  s.host.at(4.5).press(scan::Esc);
  s.run();
}

}  // namespace

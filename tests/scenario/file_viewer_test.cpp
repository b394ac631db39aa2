// The file viewer: "%" command lines and Alt-V with its prompt, the window
// in both sizes, the line reader, scrolling by keys and by the frame's
// arrows, and the notices.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "param_file.h"
#include "shell_run.h"

using testkit::ShellRun;
using testkit::SubOption;
using testkit::kAltS;
using testkit::kAltV;

namespace {

// Ctrl-Left takes the view back to the first character of the lines in one step, where Left moves
// by one.
const platform::KeyStroke kCtrlLeft{platform::scan::Left, platform::mod::Ctrl, 0};
// The hint is 49 characters long, which is the length the two window checks below read from the
// screen.
const std::string kHint = "( Push Alt-S to change the size of this window. )";
// The frame stands in columns 7 and 76 with a blank column inside each side, which leaves columns
// 9 to 74 for text: 74 - 9 + 1 = 66.
constexpr int kShown = 66;  // characters of a line the normal window shows

// A menu whose option 1 views a file through a "%" command line.
void viewOption(ShellRun& s, const std::string& name) { s.writeMenu({{"View", {"%" + name}, "Shows a file", ""}}); }

// The normal window is recognised by the hint in its bottom frame, row 21. This is false while the
// large window is open, and also while the notice of a failed search stands in that frame.
bool viewerShown(const ShellRun& s) { return s.row(21, 17, 49) == kHint; }
// The large window carries the same hint at the same column but in row 25, so the two checks tell
// the sizes apart.
bool largeViewerShown(const ShellRun& s) { return s.row(25, 17, 49) == kHint; }
// The normal window starts at row 6 and leaves row 2 uncovered, so the title alone does not prove
// that the viewer has closed. That is why tests pair this with a check that the viewer is gone.
bool menuShown(const ShellRun& s) { return s.row(2, 35, 12) == "Porticor 4.7"; }

// Text row r (1-14) of the normal window.
std::string textRow(const ShellRun& s, int r) { return s.row(6 + r, 9, kShown); }
// Padding to the full row width makes a comparison fail when characters of an earlier page are
// left behind a shorter line.
std::string shownAs(const std::string& text) { return testkit::padded(text, kShown); }

// The lines "line 1" to "line n", each ended by `end`.
std::string numberedLines(int n, const std::string& end = "\r\n") {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + end;
  return text;
}

// The fourteen text rows now.
std::vector<std::string> textRows(const ShellRun& s) {
  std::vector<std::string> rows;
  for (int r = 1; r <= 14; ++r) rows.push_back(textRow(s, r));
  return rows;
}

// The pattern of the tests here: the calls on s.host write a script of keys and checks, each at a
// time in seconds, and s.run() then plays it. A check therefore sees the screen as it is at its
// own time, and what a callback refers to has to live until run() returns.
TEST(FileViewer, TheNormalWindowItsFrameArrowsTitleAndShadow) {
  ShellRun s;
  viewOption(s, "notes.txt");
  s.dir.write("notes.txt", "first line\r\nsecond line\r\n");
  s.host.at(1).type("1");
  s.host.at(2).call([&](platform::VirtualPc&) {
    // A fatal assertion leaves the function it stands in, which here is the callback. It keeps the
    // checks below from reporting a window that is not there, while the later steps of the script
    // still run.
    ASSERT_TRUE(viewerShown(s)) << s.dump();
    const std::string top = s.row(6, 7, 70);
    EXPECT_EQ(top.front(), '\xC9');
    EXPECT_EQ(top.back(), '\xBB');
    // "[ notes.txt ]" from position (70 - 9 - 4) / 2 = 28 of the line.
    EXPECT_EQ(s.row(6, 7 + 27, 13), "[ notes.txt ]");
    // Column 33 is directly left of the title, so the frame line has to reach right up to it.
    EXPECT_EQ(s.row(6, 33, 1), "\xCD");
    EXPECT_EQ(s.row(7, 7, 1), "\xBA");
    EXPECT_EQ(s.row(7, 76, 1), "\x18");   // up arrow
    EXPECT_EQ(s.row(8, 76, 1), "\xBA");
    EXPECT_EQ(s.row(20, 76, 1), "\x19");  // down arrow
    // The left arrow is in column 9 and the line fills columns 11 to 16, so the hint can begin at
    // column 17.
    EXPECT_EQ(s.row(21, 7, 10), "\xC8 \x1B " + std::string(6, '\xCD'));
    // These ten characters cover columns 67 to 76: six of line, a blank, the right arrow in column
    // 74, a blank and the corner. The click test aims at this arrow and at the left one in column
    // 9.
    EXPECT_EQ(s.row(21, 67, 10), std::string(5, '\xCD') + "\xCD \x1A \xBC");
    EXPECT_EQ(textRow(s, 1), shownAs("first line"));
    EXPECT_EQ(textRow(s, 2), shownAs("second line"));
    EXPECT_EQ(textRow(s, 3), shownAs(""));
    EXPECT_EQ(s.row(7, 8, 1), " ");
    EXPECT_EQ(s.row(7, 75, 1), " ");
    const uint8_t window = s.shell().colours.attribute(shell::ViewerColours);
    // Columns 8 to 75 are the inside of the frame, so the blank margins must have the window's
    // colours as well as the text.
    EXPECT_TRUE(testkit::runHasAttribute(s.video(), 7, 8, 68, window));
    EXPECT_TRUE(testkit::runHasAttribute(s.video(), 21, 7, 70, window));
    // The shadow starts level with the top frame.
    for (int row = 6; row <= 21; ++row) EXPECT_EQ(s.attr(row, 77), 0x00) << row;
    // The shadow is two columns wide, 77 and 78, and one row high under the frame, from column 7
    // on. Row 5, above the window, must stay free of it.
    EXPECT_EQ(s.attr(21, 78), 0x00);
    EXPECT_EQ(s.attr(22, 7), 0x00);
    EXPECT_EQ(s.attr(22, 78), 0x00);
    EXPECT_NE(s.attr(5, 77), 0x00);
  });
  s.host.at(3).press(platform::scan::Esc);
  s.host.at(4).call([&](platform::VirtualPc&) {
    EXPECT_FALSE(viewerShown(s));
    EXPECT_TRUE(menuShown(s));
  });
  EXPECT_EQ(s.run(), -1);
}

// Three lines fit in fourteen rows, so there is nowhere to scroll to and each of these keys must
// leave the rows as they were.
TEST(FileViewer, AThreeLineFileDoesNotMove) {
  ShellRun s;
  viewOption(s, "short.txt");
  s.dir.write("short.txt", numberedLines(3));
  // Filled by the check at second 2 and compared by the later ones, so it is declared outside the
  // callbacks and captured by reference.
  std::vector<std::string> first;
  s.host.at(1).type("1");
  s.host.at(2).call([&](platform::VirtualPc&) {
    first = textRows(s);
    EXPECT_EQ(first[0], shownAs("line 1"));
    EXPECT_EQ(first[2], shownAs("line 3"));
    EXPECT_EQ(first[3], shownAs(""));
  });
  // Each key is followed by its check 0.1 seconds later and the next key 0.1 seconds after that:
  // Down at 2.2, its check at 2.3, PgDn at 2.4.
  double t = 2.2;
  for (uint8_t key : {platform::scan::Down, platform::scan::PageDown, platform::scan::Up, platform::scan::PageUp,
                      platform::scan::Down}) {
    s.host.at(t).press(key);
    // The key is captured by value because the callback runs after the loop has ended, when the
    // loop variable no longer exists.
    s.host.at(t + 0.1).call([&, key](platform::VirtualPc&) { EXPECT_EQ(textRows(s), first) << int(key); });
    t += 0.2;
  }
  EXPECT_EQ(s.run(), -1);
}

TEST(FileViewer, PageDownShowsTheLastFullPageThenNothingMore) {
  ShellRun s;
  viewOption(s, "twenty.txt");
  s.dir.write("twenty.txt", numberedLines(20));
  auto expectLines = [&](double when, int first, const char* what) {
    // The line number and the label are copied into the callback, since the parameters are gone by
    // the time the script runs. The shell outlives the script and is taken by reference.
    s.host.at(when).call([&s, first, what](platform::VirtualPc&) {
      for (int r = 1; r <= 14; ++r)
        EXPECT_EQ(textRow(s, r), shownAs("line " + std::to_string(first + r - 1))) << what << " row " << r;
    });
  };
  s.host.at(1).type("1");
  expectLines(1.5, 1, "first page");
  s.host.at(2).press(platform::scan::PageDown);
  expectLines(2.5, 7, "after PgDn");
  s.host.at(3).press(platform::scan::PageDown);
  expectLines(3.5, 7, "after a second PgDn");
  s.host.at(4).press(platform::scan::Down);
  expectLines(4.5, 7, "Down at the end");
  s.host.at(5).press(platform::scan::Up);
  expectLines(5.5, 6, "Up");
  s.host.at(6).press(platform::scan::Down);
  expectLines(6.5, 7, "Down again");
  s.host.at(7).press(platform::scan::PageUp);
  expectLines(7.5, 1, "PgUp");
  s.host.at(8).press(platform::scan::Down).press(platform::scan::Down).press(platform::scan::Home);
  expectLines(8.5, 1, "Home");
  EXPECT_EQ(s.run(), -1);
}

// The text can be shifted until its first column shows the character after the end of the longest
// line. For 200 characters that is position 201, where every row is blank.
TEST(FileViewer, ALongLineIsShownWholeAndRightStopsOnePastTheLongest) {
  std::string longLine;
  // The repeating alphabet makes neighbouring positions differ, so a shift that is wrong by one is
  // noticed. The capitals at the end mark the last two characters.
  for (int i = 0; i < 198; ++i) longLine += static_cast<char>('a' + i % 26);
  longLine += "YZ";  // characters 199 and 200
  ShellRun s;
  viewOption(s, "long.txt");
  s.dir.write("long.txt", longLine + "\r\nshort\r\n");
  s.host.at(1).type("1");
  s.host.at(1.5).call([&](platform::VirtualPc&) {
    EXPECT_EQ(textRow(s, 1), longLine.substr(0, kShown));
    EXPECT_EQ(textRow(s, 2), shownAs("short"));
  });
  s.host.at(2).press(platform::scan::Right);
  s.host.at(2.2).call([&](platform::VirtualPc&) { EXPECT_EQ(textRow(s, 1), longLine.substr(1, kShown)); });
  s.host.at(2.5);
  // Together with the one press before, these make 151 steps. The row then starts at character 152
  // and holds the last 49 characters.
  for (int i = 0; i < 150; ++i) s.host.press(platform::scan::Right);
  s.host.at(5).call([&](platform::VirtualPc&) {
    EXPECT_EQ(textRow(s, 1), shownAs(longLine.substr(151)));  // from character 152
  });
  s.host.at(5.5);
  // The other 11 presses must have no effect.
  for (int i = 0; i < 60; ++i) s.host.press(platform::scan::Right);  // 49 more reach 201
  s.host.at(8).call([&](platform::VirtualPc&) { EXPECT_EQ(textRow(s, 1), shownAs("")); });
  // One step back from position 201 shows character 200, the Z. Had the surplus presses been
  // counted, the row would still be blank here.
  s.host.at(8.5).press(platform::scan::Left);
  s.host.at(9).call([&](platform::VirtualPc&) { EXPECT_EQ(textRow(s, 1), shownAs("Z")); });
  s.host.at(9.5).key(kCtrlLeft);
  s.host.at(10).call([&](platform::VirtualPc&) { EXPECT_EQ(textRow(s, 1), longLine.substr(0, kShown)); });
  // Left at the first character must leave the view where it is.
  s.host.at(10.5).press(platform::scan::Left);
  s.host.at(11).call([&](platform::VirtualPc&) { EXPECT_EQ(textRow(s, 1), longLine.substr(0, kShown)); });
  EXPECT_EQ(s.run(), -1);
}

TEST(FileViewer, TheLineReaderEndsLinesExpandsTabsAndRecordsWhereLinesStart) {
  // Each case lists the top rows expected for its contents; an empty string at the end checks that
  // no stray line follows. In the tab case the stops are columns 4, 7 and so on: "a" is followed
  // by two blanks, "abc" by three, and the two tabs after "ab" give one and three, four in all.
  const struct { const char* name; std::string contents; std::vector<std::string> rows; } cases[] = {
      {"CR LF", "one\r\ntwo\r\nthree\r\n", {"one", "two", "three", ""}},
      {"a lone LF", "one\ntwo\nthree\n", {"one", "two", "three", ""}},
      {"a lone CR", "one\rtwo\rthree\r", {"one", "two", "three", ""}},
      {"mixed, no end on the last", "one\ntwo\r\nthree", {"one", "two", "three", ""}},
      {"tabs every third column", "a\tb\r\n\tx\r\nabc\td\r\nab\t\tz\r\n", {"a  b", "   x", "abc   d", "ab    z"}},
      {"a Ctrl-Z ending a piece", "last words\r\n\x1A", {"last words", ""}},
      // 81 characters and the CR fill one 82-byte piece; the LF is the next byte.
      {"CR at the end of a piece", std::string(81, 'x') + "\r\nsecond\r\nthird\r\n",
       {std::string(kShown, 'x'), "second", "third"}},
      {"lines beyond what is held",
       std::string(100000, 'w') + "\r\nnext\r\n" + std::string(40000, 'v') + "\nlast\n",
       {std::string(kShown, 'w'), "next", std::string(kShown, 'v'), "last"}},
  };
  // Each case gets its own shell and runs its script before the next begins, so the callbacks may
  // refer to the case and to the helper below.
  for (const auto& c : cases) {
    ShellRun s;
    viewOption(s, "lines.txt");
    s.dir.write("lines.txt", c.contents);
    auto expectRows = [&](const char* when) {
      for (size_t r = 0; r < c.rows.size(); ++r)
        EXPECT_EQ(textRow(s, static_cast<int>(r) + 1), shownAs(c.rows[r])) << c.name << ", " << when << ", row " << r + 1;
    };
    s.host.at(1).type("1");
    s.host.at(1.5).call([&](platform::VirtualPc&) { expectRows("first page"); });
    // Home reads the lines again from the recorded starts.
    s.host.at(2).press(platform::scan::Home);
    // The same rows are expected a second time. A line start recorded wrongly, for instance
    // between a CR and its LF, would show here even if the first page came out right.
    s.host.at(2.5).call([&](platform::VirtualPc&) { expectRows("after Home"); });
    EXPECT_EQ(s.run(), -1);
  }
}

// Changing the size opens the file afresh at its first line and first character, whatever was
// scrolled before. PgDn and Right make the top row "ine 15", so that both resets can be seen.
TEST(FileViewer, AltSSwitchesToTheLargeWindowAndBackAtLineOne) {
  ShellRun s;
  viewOption(s, "forty.txt");
  s.dir.write("forty.txt", numberedLines(40));
  s.host.at(1).type("1");
  s.host.at(1.5).press(platform::scan::PageDown).press(platform::scan::Right);
  s.host.at(2).call([&](platform::VirtualPc&) { EXPECT_EQ(textRow(s, 1), shownAs("ine 15")); });
  s.host.at(2.5).key(kAltS);
  s.host.at(3).call([&](platform::VirtualPc&) {
    ASSERT_TRUE(largeViewerShown(s)) << s.dump();
    EXPECT_EQ(s.row(1, 1, 1), "\xC9");
    EXPECT_EQ(s.row(1, 80, 1), "\xBB");
    EXPECT_EQ(s.row(2, 80, 1), "\x18");
    EXPECT_EQ(s.row(24, 80, 1), "\x19");
    EXPECT_EQ(s.row(25, 1, 4), "\xC8 \x1B ");
    EXPECT_EQ(s.row(25, 77, 4), " \x1A \xBC");
    // The large window shows text in rows 2 to 24, 23 lines, and in columns 3 to 78, 76
    // characters.
    EXPECT_EQ(s.row(2, 3, 76), testkit::padded("line 1", 76));
    EXPECT_EQ(s.row(24, 3, 76), testkit::padded("line 23", 76));
  });
  s.host.at(3.5).press(platform::scan::PageDown);
  // The page step follows the larger window: the last full page of 40 lines starts at 40 - 23 + 1
  // = 18.
  s.host.at(4).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(2, 3, 76), testkit::padded("line 18", 76)); });
  s.host.at(4.5).key(kAltS);
  s.host.at(5).call([&](platform::VirtualPc&) {
    ASSERT_TRUE(viewerShown(s)) << s.dump();
    EXPECT_EQ(textRow(s, 1), shownAs("line 1"));
    EXPECT_EQ(s.attr(22, 7), 0x00) << "the normal window has its shadow again";
  });
  s.host.at(5.5).press(platform::scan::Esc);
  s.host.at(6).call([&](platform::VirtualPc&) { EXPECT_TRUE(menuShown(s)) << s.dump(); });
  EXPECT_EQ(s.run(), -1);
}

// A file far past the 10,000 lines a table of line starts once held: every
// way down reaches its last line, every way up its first.
TEST(FileViewer, AFileOf25000LinesIsReadToItsLastLineAndBack) {
  ShellRun s;
  viewOption(s, "huge.txt");
  s.dir.write("huge.txt", numberedLines(25000));
  auto expectPage = [&](double when, int first, const char* what) {
    s.host.at(when).call([&s, first, what](platform::VirtualPc&) {
      EXPECT_EQ(textRow(s, 1), shownAs("line " + std::to_string(first))) << what;
      EXPECT_EQ(textRow(s, 14), shownAs("line " + std::to_string(first + 13))) << what;
    });
  };
  // The presses are queued one after another from the given time. The check that follows is set
  // much later, so that the whole burst has been handled by then.
  auto pressTimes = [&](double when, uint8_t key, int times) {
    s.host.at(when);
    for (int i = 0; i < times; ++i) s.host.press(key);
  };
  s.host.at(1).type("1");
  pressTimes(1.5, platform::scan::PageDown, 1800);  // 1786 reach the end
  expectPage(100, 24987, "PgDn to the end");
  s.host.at(100.5).press(platform::scan::Down);
  expectPage(101, 24987, "Down at the end");
  s.host.at(101.5).press(platform::scan::Up);
  expectPage(102, 24986, "Up from the end");
  s.host.at(102.5).press(platform::scan::PageUp);
  // A page is fourteen lines, so PgUp from 24986 gives 24972.
  expectPage(103, 24972, "PgUp from there");
  pressTimes(103.5, platform::scan::PageUp, 1800);
  expectPage(200, 1, "PgUp to the start");
  s.host.at(200.5).press(platform::scan::End);
  expectPage(201, 24987, "End");
  s.host.at(201.5).press(platform::scan::Home);
  expectPage(202, 1, "Home");
  // The 14 presses beyond the last page must not move the view.
  pressTimes(202.5, platform::scan::Down, 25000);  // 24986 reach the end
  expectPage(900, 24987, "Down to the end");
  s.host.at(900.5).press(platform::scan::Up).press(platform::scan::Up);
  expectPage(901, 24985, "Up twice");
  s.host.at(901.5).press(platform::scan::Home);
  expectPage(902, 1, "Home again");
  EXPECT_EQ(s.run(), -1);
}

TEST(FileViewer, EndShowsTheLastLineOnTheBottomRowAndAShortFileWhole) {
  const struct { const char* name; std::string contents; std::string top, bottom; } cases[] = {
      {"ended lines", numberedLines(30), "line 17", "line 30"},
      {"no end on the last line", numberedLines(29) + "line 30", "line 17", "line 30"},
      {"lone LF and CR", numberedLines(15, "\n") + numberedLines(15, "\r"), "line 2", "line 15"},
      {"a Ctrl-Z after the last line", numberedLines(30) + "\x1A", "line 18", ""},
      {"fewer lines than rows", numberedLines(5), "line 1", ""},
  };
  for (const auto& c : cases) {
    ShellRun s;
    viewOption(s, "end.txt");
    s.dir.write("end.txt", c.contents);
    s.host.at(1).type("1");
    s.host.at(1.5).press(platform::scan::End);
    s.host.at(2).call([&](platform::VirtualPc&) {
      EXPECT_EQ(textRow(s, 1), shownAs(c.top)) << c.name;
      EXPECT_EQ(textRow(s, 14), shownAs(c.bottom)) << c.name;
    });
    EXPECT_EQ(s.run(), -1);
  }
}

const platform::KeyStroke kCtrlF{platform::scan::F, platform::mod::Ctrl, 0};
const platform::KeyStroke kF7{platform::scan::F7, 0, 0};

// Forty lines, "Needle" in lines 5 and 30 (in other letter cases there).
std::string haystack() {
  std::string text;
  for (int i = 1; i <= 40; ++i) {
    text += "line " + std::to_string(i);
    if (i == 5) text += " holds a Needle";
    if (i == 30) text += " holds a nEEDLE too";
    text += "\r\n";
  }
  return text;
}

TEST(FileViewer, CtrlFAndF7SearchForwardIgnoringCaseAndWrapAround) {
  ShellRun s;
  viewOption(s, "hay.txt");
  s.dir.write("hay.txt", haystack());
  auto expectTop = [&](double when, const std::string& top, const char* what) {
    // The expected text is copied because the parameter may refer to a temporary string that is
    // gone before the script runs.
    s.host.at(when).call([&s, top, what](platform::VirtualPc&) {
      EXPECT_TRUE(viewerShown(s)) << what << "\n" << s.dump();
      EXPECT_EQ(textRow(s, 1), shownAs(top)) << what;
    });
  };
  s.host.at(1).type("1");
  s.host.at(1.5).key(kCtrlF);
  s.host.at(2).call([&](platform::VirtualPc&) {
    // The prompt box of "Search for: " with a field of 31.
    EXPECT_EQ(s.row(13, 20, 13), "Search for: [") << s.dump();
    // The opening bracket is in column 32, so the 31 characters of the field are columns 33 to 63
    // and the closing bracket comes at 64.
    EXPECT_EQ(s.row(13, 64, 1), "]");
  });
  s.host.at(2.5).type("needle\r");
  expectTop(3, "line 5 holds a Needle", "the first search");
  s.host.at(3.5).key(kCtrlF);
  s.host.at(4).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(13, 33, 6), "needle") << "the text is kept"; });
  // Enter alone accepts the text the prompt offers, which repeats the last search.
  s.host.at(4.5).type("\r");
  expectTop(5, "line 30 holds a nEEDLE too", "searching again goes on after the line found");
  s.host.at(5.5).key(kF7).type("\r");
  expectTop(6, "line 5 holds a Needle", "from line 30 on it wraps around to line 5");
  s.host.at(6.5).press(platform::scan::Up).press(platform::scan::Up);
  s.host.at(7).key(kF7).type("\r");
  expectTop(7.5, "line 5 holds a Needle", "a search from above line 5 finds it again");
  s.host.at(8).press(platform::scan::Down);
  expectTop(8.5, "line 6", "Down from a line found");
  // Esc gives up the search only: the viewer stays open with the view as it was.
  s.host.at(9).key(kCtrlF).press(platform::scan::Esc);
  expectTop(9.5, "line 6", "Esc at the prompt");
  EXPECT_EQ(s.run(), -1);
}

// The notice takes the place of the hint in the bottom frame, so the window check is false while
// it shows and true again once it has gone.
TEST(FileViewer, ATextNotFoundLeavesTheViewAndSaysSoInTheFrameForAMoment) {
  ShellRun s;
  viewOption(s, "hay.txt");
  s.dir.write("hay.txt", haystack());
  std::vector<std::string> rows;
  s.host.at(1).type("1");
  s.host.at(1.5).press(platform::scan::PageDown);
  s.host.at(2).call([&](platform::VirtualPc&) { rows = textRows(s); });
  s.host.at(2.5).key(kCtrlF).type("haystack\r");
  s.host.at(3).call([&](platform::VirtualPc&) {
    EXPECT_EQ(textRows(s), rows);
    // The notice is 19 characters long and centred in the 70 of the frame: (70 - 19) / 2 gives 25
    // columns before it, so it starts at column 32.
    EXPECT_EQ(s.row(21, 32, 19), "( Text not found. )") << s.dump();
    EXPECT_EQ(s.row(21, 17, 2), "\xCD\xCD") << "the hint makes room";
  });
  s.host.at(5).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(viewerShown(s)) << "after a moment the hint is back\n" << s.dump();
    EXPECT_EQ(textRows(s), rows);
  });
  s.host.at(5.5).key(kCtrlF).type("haystack\r");
  // The check at 6 comes half a second after the search, the same delay at which the notice was
  // still up in the first round. If the hint is back by then, it is the key that brought it back.
  s.host.at(5.7).press(platform::scan::Down);
  s.host.at(6).call([&](platform::VirtualPc&) { EXPECT_TRUE(viewerShown(s)) << "a key ends the moment"; });
  EXPECT_EQ(s.run(), -1);
}

// The extra label is 11 characters long. The normal window has six columns between the left arrow
// and the hint, while the large one has twelve, which leaves one character of line before the
// hint.
TEST(FileViewer, TheLargeWindowNamesEndAndF7InItsBottomFrame) {
  ShellRun s;
  viewOption(s, "hay.txt");
  s.dir.write("hay.txt", haystack());
  s.host.at(1).type("1");
  s.host.at(1.5).call([&](platform::VirtualPc&) {
    EXPECT_EQ(s.row(21, 9, 8), "\x1B " + std::string(6, '\xCD')) << "no room in the normal window";
  });
  s.host.at(2).key(kAltS);
  s.host.at(2.5).call([&](platform::VirtualPc&) {
    EXPECT_EQ(s.row(25, 1, 17), "\xC8 \x1B ( End, F7 )\xCD(") << s.dump();
  });
  EXPECT_EQ(s.run(), -1);
}

TEST(FileViewer, AUtf8FileShowsOneGlyphACharacterAndScrollsByCharacters) {
  ShellRun s;
  viewOption(s, "gruss.txt");
  // The literals are split where a letter or digit that is also a hex digit follows an escape,
  // since the compiler would otherwise read it as part of the escape.
  s.dir.write("gruss.txt", "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln\r\nna\xC3\xAFve caf\xC3\xA9 \xE6\x97\xA5" "5\r\n");  // the last character without a look-alike
  s.host.at(1).type("1");
  s.host.at(1.5).call([&](platform::VirtualPc&) {
    EXPECT_EQ(textRow(s, 1), shownAs("Gr\x81\xE1" "e aus K\x94ln")) << s.dump();
    // Characters that code page 437 has are shown by its glyphs, such as \x8B and \x82, and the
    // one it lacks by the single square \xFE.
    EXPECT_EQ(textRow(s, 2), shownAs("na\x8Bve caf\x82 \xFE" "5"));
  });
  s.host.at(2).press(platform::scan::Right);
  s.host.at(2.5).call([&](platform::VirtualPc&) { EXPECT_EQ(textRow(s, 1), shownAs("r\x81\xE1" "e aus K\x94ln")); });
  // The longest line is 14 characters (17 bytes): Right stops at 15.
  s.host.at(3);
  for (int i = 0; i < 20; ++i) s.host.press(platform::scan::Right);
  s.host.at(4).press(platform::scan::Left);
  // From position 15 one step left shows character 14, the last "n". If bytes were counted, Right
  // would go on to 18 and this row would be blank.
  s.host.at(4.5).call([&](platform::VirtualPc&) { EXPECT_EQ(textRow(s, 1), shownAs("n")); });
  // A text typed in code page 437 is looked for as the file writes it.
  s.host.at(5).key(kCtrlLeft).key(kCtrlF).type("CAF\x82\r");
  s.host.at(5.5).call([&](platform::VirtualPc&) {
    // The search finds the line although the case of the letters differs and the file writes the
    // accented letter as two bytes. The line found goes to the top row even in a file of two
    // lines.
    EXPECT_EQ(textRow(s, 1), shownAs("na\x8Bve caf\x82 \xFE" "5")) << s.dump();
  });
  EXPECT_EQ(s.run(), -1);
}

TEST(FileViewer, ACodePage437FileShowsItsBytesAsGlyphs) {
  ShellRun s;
  viewOption(s, "dos.txt");
  // These bytes are not valid UTF-8 sequences, and they must reach the screen unchanged.
  s.dir.write("dos.txt", "Gr\x81\xE1" "e\r\n\xC9\xCD\xBB\r\n");
  s.host.at(1).type("1");
  s.host.at(1.5).call([&](platform::VirtualPc&) {
    EXPECT_EQ(textRow(s, 1), shownAs("Gr\x81\xE1" "e"));
    EXPECT_EQ(textRow(s, 2), shownAs("\xC9\xCD\xBB"));
  });
  EXPECT_EQ(s.run(), -1);
}

// A first line of some gigabytes, or megabytes, with no end (a sparse file:
// it takes no room on the disk).
void writeOverlongFirstLine(ShellRun& s, const std::string& name, long long bytes) {
  s.dir.write(name, "The first line runs on");
  // Extending a file with truncate fills the new part with zero bytes, so no CR or LF follows the
  // text and the line has no end. A fatal assertion needs a function that returns void, as this
  // one does.
  ASSERT_EQ(::truncate(s.dir.file(name).c_str(), bytes), 0);
}

// Esc comes right behind the key that opens the file, so it is waiting while the first line is
// still being read. It must end the read and close the window without going through the 2 GB.
TEST(FileViewer, EscClosesTheWindowWhileTheEndOfAnOverlongLineIsLookedFor) {
  ShellRun s;
  viewOption(s, "overlong.txt");
  // The shift is done in long long because 2 << 30 does not fit in a 32-bit int.
  writeOverlongFirstLine(s, "overlong.txt", 2LL << 30);
  // Were the whole line read before Esc is seen, the reads would fail at
  // about 100 MB and the access error notice would show.
  s.host.failFileOp(platform::FileOp::Read, "/overlong.txt", platform::doserr::ReadFault, 1, 100);
  int stepsBefore = 0;
  // Taken before the keys are sent, so that the growth seen later comes from showing the file.
  s.host.at(1).call([&](platform::VirtualPc&) { stepsBefore = s.host.presentSteps(); });
  s.host.at(1).type("1").press(platform::scan::Esc);
  s.host.at(1.5).call([&](platform::VirtualPc&) {
    EXPECT_GT(s.host.presentSteps(), stepsBefore) << "what was read was shown";
    EXPECT_FALSE(viewerShown(s));
    EXPECT_TRUE(menuShown(s)) << s.dump();
  });
  EXPECT_EQ(s.run(), -1);
}

// Unlike Esc, Alt-S does not cut the read short: it is kept until the line has been read and then
// changes the size. The line is 64 MB here, so that it can be read to its end within the script.
TEST(FileViewer, KeysTypedWhileAnOverlongLineIsReadActAfterIt) {
  ShellRun s;
  viewOption(s, "overlong.txt");
  writeOverlongFirstLine(s, "overlong.txt", 64LL << 20);
  s.host.at(1).type("1").key(kAltS);
  s.host.at(5).call([&](platform::VirtualPc&) {
    ASSERT_TRUE(largeViewerShown(s)) << s.dump();
    EXPECT_EQ(s.row(2, 3, 22), "The first line runs on");
  });
  EXPECT_EQ(s.run(), -1);
}

// Twenty short lines, then a last line of some gigabytes with no end: End
// and a search read through it, backwards and forwards. A key that comes
// stops the read at once (were it read to its end, the reads would fail at
// about 100 MB and the access error notice would show): the view is as it
// was, the key acts, and the viewer goes on.
TEST(FileViewer, AKeyStopsALongEndOrSearchAndTheViewerGoesOn) {
  // The flag picks what starts the long read, End or a search; the key is the one that comes in
  // while it is under way.
  struct Case { const char* what; bool search; uint8_t key; };
  const Case cases[] = {
      {"End, Down", false, platform::scan::Down},
      {"a search, Down", true, platform::scan::Down},
      {"End, Esc", false, platform::scan::Esc},
      {"a search, Esc", true, platform::scan::Esc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellRun s;
    viewOption(s, "long.txt");
    s.dir.write("long.txt", numberedLines(20) + "The last line runs on");
    ASSERT_EQ(::truncate(s.dir.file("long.txt").c_str(), 2LL << 30), 0);
    s.host.failFileOp(platform::FileOp::Read, "/long.txt", platform::doserr::ReadFault, 1, 100);
    s.host.at(1).type("1");
    // The pause lets the prompt open before the text is typed. The key follows directly on the
    // Enter that starts the search, so it arrives during the read.
    if (c.search) s.host.at(2).key(kCtrlF).after(0.3).type("not in it\r").press(c.key);
    else s.host.at(2).press(platform::scan::End).press(c.key);
    s.host.at(4).call([&](platform::VirtualPc&) {
      // Neither notice may appear: the first would mean that the read went on into the failing
      // part, the second that a stopped search was reported as a finished one.
      EXPECT_EQ(s.dump().find("Error accessing browse file."), std::string::npos) << s.dump();
      EXPECT_EQ(s.dump().find("( Text not found. )"), std::string::npos);
      if (c.key == platform::scan::Esc) {
        EXPECT_TRUE(menuShown(s)) << s.dump();
        return;
      }
      EXPECT_EQ(textRow(s, 1), shownAs("line 2")) << s.dump();
      EXPECT_EQ(textRow(s, 14), shownAs("line 15"));
    });
    if (c.key != platform::scan::Esc) {
      // One more step proves that the viewer still reads and scrolls after the stop.
      s.host.at(5).press(platform::scan::Down);
      s.host.at(6).call([&](platform::VirtualPc&) { EXPECT_EQ(textRow(s, 14), shownAs("line 16")) << s.dump(); });
    }
    EXPECT_EQ(s.run(), -1);
  }
}

// A press shorter than a tick: the viewer acts on it once.
void tap(ShellRun& s, int row, int col) {
  // The release comes 0.02 seconds after the press, while a tick of the PC timer lasts about 0.055
  // seconds.
  s.host.mouseTo(row, col).buttons(platform::button::Left).after(0.02).buttons(0);
}

TEST(FileViewer, ClicksOnTheArrowsScrollAndHoldingRepeats) {
  ShellRun s;
  viewOption(s, "forty.txt");
  s.dir.write("forty.txt", numberedLines(40, std::string(70, '.') + "\r\n"));
  s.host.at(1).type("1");
  s.host.at(1.5);
  tap(s, 20, 76);  // the down arrow
  s.host.at(2).call([&](platform::VirtualPc&) { EXPECT_EQ(textRow(s, 1).substr(0, 7), "line 2."); });
  s.host.at(2.5);
  tap(s, 7, 76);  // the up arrow
  s.host.at(3).call([&](platform::VirtualPc&) { EXPECT_EQ(textRow(s, 1).substr(0, 7), "line 1."); });
  // Held for a second: a step every tick.
  s.host.at(3.5).mouseTo(20, 76).buttons(platform::button::Left);
  s.host.at(4.5).buttons(0);
  s.host.at(5).call([&](platform::VirtualPc&) {
    const std::string top = textRow(s, 1);
    // The number starts at the sixth character, and the conversion stops at the first dot after
    // it.
    const int first = std::stoi(top.substr(5));
    EXPECT_GE(first, 15) << top;
    EXPECT_LE(first, 21) << top;
  });
  s.host.at(5.5);
  tap(s, 21, 74);  // the right arrow
  s.host.at(6).call([&](platform::VirtualPc&) { EXPECT_EQ(textRow(s, 1).substr(0, 4), "ine "); });
  s.host.at(6.5);
  tap(s, 21, 9);  // the left arrow
  s.host.at(7).call([&](platform::VirtualPc&) { EXPECT_EQ(textRow(s, 1).substr(0, 5), "line "); });
  std::vector<std::string> rows;
  s.host.at(7.2).call([&](platform::VirtualPc&) { rows = textRows(s); });
  // The places are the text, the hint in the bottom frame, a row above the window and the corner
  // directly above the up arrow.
  for (auto [row, col] : {std::pair{12, 40}, {21, 40}, {3, 40}, {6, 76}}) {
    s.host.after(0.2);
    tap(s, row, col);  // not on an arrow: nothing
  }
  s.host.at(8.5).call([&](platform::VirtualPc&) {
    EXPECT_TRUE(viewerShown(s));
    EXPECT_EQ(textRows(s), rows);
  });
  // The right button counts as Esc wherever it is pressed in the text, so it closes the viewer.
  s.host.at(9).click(12, 40, platform::button::Right);  // Esc
  s.host.at(10).call([&](platform::VirtualPc&) {
    EXPECT_FALSE(viewerShown(s));
    EXPECT_TRUE(menuShown(s));
  });
  EXPECT_EQ(s.run(), -1);
}

// A hidden file and a directory are treated like a name that is not there, and the notice gives
// the name in capitals. The hidden file and the directory are really created, so the answer does
// not come from a plain failure to find them.
TEST(FileViewer, AMissingHiddenOrDirectoryNameDoesNotExist) {
  const struct { const char* name; const char* view; const char* shown; } cases[] = {
      {"missing", "missing.txt", "MISSING.TXT does not exist."},
      {"hidden", ".secret", ".SECRET does not exist."},
      {"directory", "docs", "DOCS does not exist."},
  };
  for (const auto& c : cases) {
    ShellRun s;
    viewOption(s, c.view);
    s.dir.write(".secret", "hidden text\r\n");
    ::mkdir(s.dir.file("docs").c_str(), 0755);
    s.host.at(1).type("1");
    s.host.at(2).call([&](platform::VirtualPc&) {
      EXPECT_FALSE(viewerShown(s)) << c.name;
      EXPECT_EQ(s.row(12, 20, std::string(c.shown).size()), c.shown) << c.name << "\n" << s.dump();
      EXPECT_EQ(s.row(13, 20, 31), "Please hit -Enter- to continue.") << c.name;
      // The frame is a double line from row 11, column 18 to row 14, column 62, with its shadow to
      // the right and below.
      EXPECT_EQ(s.row(11, 18, 1), "\xC9") << c.name;
      EXPECT_EQ(s.row(14, 62, 1), "\xBC") << c.name;
      EXPECT_EQ(s.attr(12, 20), s.shell().colours.attribute(shell::MessageTextColours)) << c.name;
      EXPECT_EQ(s.attr(14, 63), 0x00) << c.name;
      EXPECT_EQ(s.attr(15, 20), 0x00) << c.name;
    });
    // The notice asks for Enter, but another key closes it too.
    s.host.at(3).type("x");
    s.host.at(3.5).call([&](platform::VirtualPc&) { EXPECT_TRUE(menuShown(s)) << c.name; });
    EXPECT_EQ(s.run(), -1);
  }
}

TEST(FileViewer, ALongNameRunsPastTheNoticesFrame) {
  const std::string name = "a_rather_long_file_name_for_a_notice.txt";
  ShellRun s;
  viewOption(s, name);
  s.host.at(1).type("1");
  s.host.at(2).call([&](platform::VirtualPc&) {
    // The name has 40 characters and the rest of the sentence 16, so the text ends in column 75,
    // past column 62 where the frame of this notice ends. It must be neither cut nor wrapped.
    EXPECT_EQ(s.row(12, 20, 56), "A_RATHER_LONG_FILE_NAME_FOR_A_NOTICE.TXT does not exist.");
  });
  EXPECT_EQ(s.run(), -1);
}

TEST(FileViewer, AFileThatCannotBeOpenedGivesTheAccessErrorNotice) {
  ShellRun s;
  viewOption(s, "locked.txt");
  s.dir.write("locked.txt", "text\r\n");
  // The file is there, so it gets past the check for existence and fails at the open. That leads
  // to a different notice than a missing file does, with a single-line frame and other colours.
  s.host.failFileOp(platform::FileOp::Open, "locked.txt", platform::doserr::AccessDenied);
  std::vector<std::string> before;
  // The menu is kept from before the key, to compare with what is left on the screen after the
  // failed open.
  s.host.at(1).call([&](platform::VirtualPc& pc) { before = testkit::screenLines(pc.video()); });
  s.host.at(1.5).type("1");
  s.host.at(2).call([&](platform::VirtualPc&) {
    EXPECT_FALSE(viewerShown(s)) << "the empty window is gone";
    EXPECT_EQ(s.row(12, 20, 28), "Error accessing browse file.");
    EXPECT_EQ(s.row(13, 20, 31), "Please hit -Enter- to continue.");
    EXPECT_EQ(s.row(11, 18, 1), "\xDA");  // single-line frame
    EXPECT_EQ(s.row(14, 60, 1), "\xD9");
    EXPECT_EQ(s.attr(12, 20), s.shell().colours.attribute(shell::MessageColours));
    EXPECT_EQ(s.attr(14, 61), 0x00);
    EXPECT_EQ(s.attr(15, 62), 0x00);
    // The lines are counted from 0, so before[6] from index 8 is row 7 from column 9. That place
    // is inside the viewer's window but outside the notice, so it shows whether the window was
    // taken away.
    EXPECT_EQ(s.row(7, 9, 10), before[6].substr(8, 10)) << "the menu is under the notice";
  });
  s.host.at(3).type("x");
  s.host.at(3.5).call([&](platform::VirtualPc&) { EXPECT_TRUE(menuShown(s)); });
  EXPECT_EQ(s.run(), -1);
}

TEST(FileViewer, AReadOnlyFileOpens) {
  ShellRun s;
  viewOption(s, "readonly.txt");
  s.dir.write("readonly.txt", "cannot be changed\r\n");
  ::chmod(s.dir.file("readonly.txt").c_str(), 0444);
  // An open that asked for write access would be refused to an ordinary user, so this shows that
  // reading is all the viewer asks for.
  s.host.at(1).type("1");
  s.host.at(2).call([&](platform::VirtualPc&) {
    ASSERT_TRUE(viewerShown(s)) << s.dump();
    EXPECT_EQ(textRow(s, 1), shownAs("cannot be changed"));
  });
  EXPECT_EQ(s.run(), -1);
}

// Closing the viewer must lead back to where it was opened from: the sub menu, not the main menu.
TEST(FileViewer, APercentLineOfASubOptionReopensTheSubMenu) {
  ShellRun s;
  s.writeMenu({{"-Tools", {}, "Tool box", ""}}, {{"-Tools", "Readme", {"%readme.txt"}, "Read me", ""}});
  s.dir.write("readme.txt", "read me first\r\n");
  s.host.at(1).type("1");
  // Enter picks the first line of the sub menu, which is the one that views the file.
  s.host.at(1.5).type("\r");
  s.host.at(2).call([&](platform::VirtualPc&) {
    ASSERT_TRUE(viewerShown(s)) << s.dump();
    EXPECT_EQ(textRow(s, 1), shownAs("read me first"));
  });
  s.host.at(2.5).press(platform::scan::Esc);
  s.host.at(3).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(6, 36, 12), "( Options! )") << s.dump(); });
  EXPECT_EQ(s.run(), -1);
}

// --- Alt-V: the prompt, the picker and the password ------------------------------

std::string promptField(const ShellRun& s) { return s.row(13, 34, 31); }
bool promptShown(const ShellRun& s) { return s.row(13, 19, 14) == "File to View: "; }

TEST(FileViewer, AltVAsksForTheFileStartingWithStarDotStarThenTheLastName) {
  ShellRun s;
  s.writeMenu({{"One", {"echo one"}, "", ""}});
  s.dir.write("notes.txt", "the notes\r\n");
  s.host.at(1).key(kAltV);
  s.host.at(1.5).call([&](platform::VirtualPc&) {
    ASSERT_TRUE(promptShown(s)) << s.dump();
    EXPECT_EQ(promptField(s), testkit::padded("*.*", 31));
  });
  // The prompt keeps the offered name for editing, with the cursor at its start, so three Deletes
  // remove the three characters of "*.*".
  s.host.at(2).press(platform::scan::Delete).press(platform::scan::Delete).press(platform::scan::Delete);
  // The blanks around the name are dropped before the file is opened, as both the title and the
  // name offered next time show.
  s.host.at(2.2).type("  notes.txt \r");
  s.host.at(2.5).call([&](platform::VirtualPc&) {
    ASSERT_TRUE(viewerShown(s)) << s.dump();
    EXPECT_EQ(s.row(6, 34, 13), "[ notes.txt ]");
  });
  s.host.at(3).press(platform::scan::Esc);
  s.host.at(3.5).key(kAltV);
  s.host.at(4).call([&](platform::VirtualPc&) { EXPECT_EQ(promptField(s), testkit::padded("notes.txt", 31)); });
  // Esc at the prompt goes back to the menu without opening the name it offers.
  s.host.at(4.5).press(platform::scan::Esc);
  s.host.at(5).call([&](platform::VirtualPc&) {
    EXPECT_FALSE(promptShown(s));
    EXPECT_FALSE(viewerShown(s));
    EXPECT_TRUE(menuShown(s));
  });
  EXPECT_EQ(s.run(), -1);
}

TEST(FileViewer, APickedNameWithoutABackslashIsOpenedInTheCurrentDirectory) {
  ShellRun s;
  s.writeMenu({{"One", {"echo one"}, "", ""}});
  s.dir.write("a.txt", "alpha\r\n");
  s.dir.write("b.txt", "beta\r\n");
  s.host.at(1).key(kAltV);
  s.host.at(1.5).press(platform::scan::Delete).press(platform::scan::Delete).press(platform::scan::Delete);
  // A pattern does not open a file but brings up a list of the names that match it.
  s.host.at(1.7).type("*.txt\r");
  s.host.at(2.5).type("\r");  // the first name of the list
  s.host.at(3).call([&](platform::VirtualPc&) {
    ASSERT_TRUE(viewerShown(s)) << s.dump();
    EXPECT_EQ(textRow(s, 1), shownAs("alpha"));
  });
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.shell().utilities.LastViewedName, "a.txt") << "the blanks of the list's first item are gone";
}

// The directory search takes either separator, so the picked name keeps
// the directory whichever of them the search pattern used.
// In the directory as the host spells it, whatever the letters typed.
TEST(FileViewer, APickedNameGetsTheDirectoryOfTheSearchPattern) {
  static const struct {
    const char* spec;
    const char* viewed;
  } cases[] = {{"docs\\*.txt", "docs/guide.txt"}, {"docs/*.txt", "docs/guide.txt"}, {"DOCS\\*.TXT", "docs/guide.txt"}};
  for (const auto& c : cases) {
    ShellRun s;
    s.writeMenu({{"One", {"echo one"}, "", ""}});
    ::mkdir(s.dir.file("docs").c_str(), 0755);
    s.dir.write("docs/guide.txt", "the guide\r\n");
    s.host.at(1).key(kAltV);
    s.host.at(1.5).press(platform::scan::Delete).press(platform::scan::Delete).press(platform::scan::Delete);
    s.host.at(1.7).type(std::string(c.spec) + "\r");
    s.host.at(2.5).type("\r");
    s.host.at(3).call([&](platform::VirtualPc&) {
      ASSERT_TRUE(viewerShown(s)) << c.spec << "\n" << s.dump();
      EXPECT_EQ(textRow(s, 1), shownAs("the guide")) << c.spec;
    });
    EXPECT_EQ(s.run(), -1) << c.spec;
    // The name is kept with the host's separator and letters, also when the pattern had a
    // backslash or capitals.
    EXPECT_EQ(s.shell().utilities.LastViewedName, c.viewed);
  }
}

// 63 characters is the longest name the title takes. With brackets and blanks it is 67 long and
// starts at position (70 - 63 - 4) / 2 = 1, which is over the left corner in column 7. With 64 the
// title is left out and the frame line runs through.
TEST(FileViewer, ANameOf64CharactersIsNotWrittenIntoTheTopFrame) {
  const std::string name64 = std::string(60, 'n') + ".txt";
  const std::string name63 = std::string(59, 'n') + ".txt";
  for (const std::string& name : {name64, name63}) {
    ShellRun s;
    s.writeMenu({{"One", {"echo one"}, "", ""}});
    s.dir.write(name, "long name\r\n");
    // Setting the name directly makes the prompt offer it, so Enter alone opens a name longer than
    // the field of 31 characters.
    s.shell().utilities.LastViewedName = name;
    s.host.at(1).key(kAltV);
    s.host.at(1.5).type("\r");
    s.host.at(2).call([&](platform::VirtualPc&) {
      ASSERT_TRUE(viewerShown(s)) << s.dump();
      EXPECT_EQ(textRow(s, 1), shownAs("long name"));
      if (name.size() == 64)
        EXPECT_EQ(s.row(6, 8, 68), std::string(68, '\xCD'));
      else
        EXPECT_EQ(s.row(6, 7, 67), "[ " + name + " ]");
    });
    EXPECT_EQ(s.run(), -1);
  }
}

// The password is asked for before the Alt-V prompt. A wrong one leads back to the menu, where a
// "%" line still opens its file without asking.
TEST(FileViewer, TheViewerPasswordGuardsAltVButNotPercentLines) {
  for (bool right : {false, true}) {
    ShellRun s;
    s.writeMenu({{"View", {"%notes.txt"}, "", ""}});
    s.dir.write("param.men", testkit::paramFile({{10, "Yes"}}));
    s.dir.write("psw.men", testkit::passwordFile("open"));
    s.dir.write("notes.txt", "the notes\r\n");
    s.host.at(1).key(kAltV);
    s.host.at(1.5).call([&](platform::VirtualPc&) { EXPECT_EQ(s.row(11, 34, 18), "( Password Time! )"); });
    s.host.at(2).type(right ? "open\r" : "shut\r");
    s.host.at(3).call([&](platform::VirtualPc&) {
      EXPECT_EQ(promptShown(s), right) << right;
      // The menu title stays visible above the prompt, so the menu counts as reached only when the
      // prompt is not there as well.
      EXPECT_EQ(menuShown(s) && !promptShown(s), !right) << right;
    });
    if (right) {
      s.host.at(3.5).press(platform::scan::Esc);
    } else {
      s.host.at(4).type("1");
      s.host.at(4.5).call([&](platform::VirtualPc&) { EXPECT_TRUE(viewerShown(s)) << "no gate for a \"%\" line"; });
    }
    EXPECT_EQ(s.run(), -1);
  }
}

}  // namespace

// The search prompt offers the last search as a search box does: a
// character typed first replaces it, an arrow or End first keeps it for
// editing. The File to View prompt edits the name it offers in every case.
TEST(FileViewer, TheSearchPromptsFirstCharacterReplacesTheLastSearch) {
  struct Case {
    // The same keys are sent to both prompts, and the two expected fields show where the prompts
    // differ.
    std::vector<platform::KeyStroke> keys;
    const char* search;  // the field after the keys
    const char* view;
  };
  const platform::KeyStroke x = platform::strokeForCharacter('x'), s_ = platform::strokeForCharacter('s');
  const platform::KeyStroke end{platform::scan::End, 0, 0}, right{platform::scan::Right, 0, 0},
      up{platform::scan::Up, 0, 0};
  // Typing writes over the character at the cursor instead of pushing it along: Right and then x
  // turn "needle" into "nxedle". After Up the cursor is still on the first letter, but the offer
  // is no longer replaced as a whole, so x changes just that letter.
  const Case cases[] = {
      {{x}, "x", "xay.txt"},
      {{end, s_}, "needles", "hay.txts"},
      {{right, x}, "nxedle", "hxy.txt"},
      {{up, x}, "xeedle", "xay.txt"},  // only the very first key may replace it
  };
  for (const Case& c : cases) {
    ShellRun s;
    viewOption(s, "hay.txt");
    s.dir.write("hay.txt", haystack());
    s.host.at(1).type("1");
    s.host.at(1.5).key(kCtrlF);
    s.host.at(2).type("needle\r");
    s.host.at(2.5).key(kCtrlF);
    s.host.at(3);
    for (const platform::KeyStroke& k : c.keys) s.host.after(0.1).key(k);
    s.host.at(3.5).call([&s, &c](platform::VirtualPc&) {
      // The field is compared at its full width, so that nothing of the old search may remain
      // behind a lone "x".
      EXPECT_EQ(s.row(13, 33, 31), testkit::padded(c.search, 31)) << c.search << "\n" << s.dump();
    });
    // The File to View prompt, with the name it offers.
    s.host.at(4).press(platform::scan::Esc).press(platform::scan::Esc);
    s.host.at(4.5).key(kAltV);
    // Viewing the file by this prompt makes "hay.txt" the name that the next Alt-V offers, which
    // is what the keys are then tried on.
    s.host.at(5).key(testkit::kCtrlEnd).type("hay.txt\r");
    s.host.at(5.5).press(platform::scan::Esc);
    s.host.at(6).key(kAltV);
    s.host.at(6.5);
    for (const platform::KeyStroke& k : c.keys) s.host.after(0.1).key(k);
    s.host.at(7).call([&s, &c](platform::VirtualPc&) {
      EXPECT_EQ(promptField(s), testkit::padded(c.view, 31)) << c.view << "\n" << s.dump();
    });
    EXPECT_EQ(s.run(), -1);
  }
}

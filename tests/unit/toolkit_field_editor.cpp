// The masked field editor on the sim host: keys and clicks are scripted
// before the edit starts, and the edit runs on the virtual clock.
#include <optional>
#include <vector>

#include "toolkit_fixture.h"

namespace toolkit_test {
namespace {

namespace scan = platform::scan;
namespace mod = platform::mod;
using platform::KeyStroke;
using testkit::rowText;

// Rows and columns count from 1 here, as setCell and rowText do, while the video cursor counts
// from 0. That is why 1 is taken off for setCursorPosition and put back when a cursor column is
// read.
constexpr int FieldRow = 5, FieldCol = 10;
constexpr uint8_t FieldAttr = 0x1F;
// First and last scan line of the cursor. The full block stands for overwriting and the lower half
// for inserting, and EditField is handed both.
const platform::CursorShape FullBlock{0, 7}, HalfBlock{4, 7};

// One stroke of a scripted sequence: a character, or an extended key.
struct Key {
  // Left implicit so that a braced key list can mix plain characters with the named keys below.
  // The cast keeps characters above 127 from turning negative.
  Key(char c) : stroke(platform::strokeForCharacter(static_cast<uint8_t>(c))) {}
  // The 0 in the character's place marks an extended key, which is known by its scan code alone.
  Key(uint8_t scanCode, uint8_t modifiers = 0) : stroke{scanCode, modifiers, 0} {}
  KeyStroke stroke;
};

// Enter and Backspace are ordinary characters, while Del, Ins and the cursor keys carry no
// character. A key held with Ctrl differs from the bare one only in its modifiers.
const Key Enter{'\r'}, Del{scan::Delete}, Ins{scan::Insert}, End{scan::End}, Home{scan::Home},
    Left{scan::Left}, Right{scan::Right}, Backspace{'\b'}, CtrlRight{scan::Right, mod::Ctrl},
    CtrlLeft{scan::Left, mod::Ctrl}, CtrlEnd{scan::End, mod::Ctrl}, CtrlHome{scan::Home, mod::Ctrl};

// What EditField leaves in its arguments. The mask is included because the editor may fill or
// lengthen it, and position counts from 1.
struct Result {
  std::string text, mask, exitKey;
  int position;
};

// A machine of its own for each case, so the script and clock start afresh.
struct Bench {
  // The toolkit is built on the machine and the machine on the host, so the members must stay
  // declared in the order host, pc, tk.
  explicit Bench(const std::string& dir) : pc(host, dir), tk(pc) {}
  platform::SimHost host;
  platform::VirtualPc pc;
  toolkit::Toolkit tk;

  platform::VideoMemory& video() { return pc.video(); }
  // Scripts the keys from one second on.
  Bench& keys(const std::vector<Key>& keys) {
    // The strokes are only queued here. This must come before edit(), which runs the clock and
    // returns only once something has ended the edit.
    host.at(1);
    for (const Key& k : keys) host.key(k.stroke);
    return *this;
  }
  // Edits at row 5, column 10 in white on blue, the field shown whole or
  // in `visible` cells.
  Result edit(std::string text, std::string mask, int position, std::optional<int> visible = std::nullopt) {
    // EditField gets no row or column: the field begins where the cursor stands, and its colour is
    // the attribute set next. Both must be in place before the call.
    video().setCursorPosition(FieldRow - 1, FieldCol - 1);
    tk.SetAttribute(FieldAttr);
    std::string exitKey;
    // The text, mask, position and exit key are changed in place. The first three are edit()'s own
    // copies, so a caller's case table stays as it was.
    tk.EditField(text, mask, position, FullBlock.start, FullBlock.end, HalfBlock.start, HalfBlock.end,
                 exitKey, visible);
    return {text, mask, exitKey, position};
  }
  // The cursor's column as a position in the field.
  int cursorPosition() { return video().cursorCol() + 2 - FieldCol; }
};

// Tests of a single edit script the shared host and then call run(). Table tests build a Bench per
// row over the same directory, because a used host has a clock that has already moved on.
class FieldEditorTest : public ::testing::Test {
 protected:
  testkit::TempDir dir;
  Bench bench{dir.path()};
  // A reference into bench, so it has to be declared after it.
  platform::SimHost& host = bench.host;
  platform::VideoMemory& video() { return bench.video(); }
  // Edits on the fixture's own bench. The events must already be on host, at times its clock has
  // not yet passed.
  Result run(std::string text, std::string mask, int position, std::optional<int> visible = std::nullopt) {
    return bench.edit(std::move(text), std::move(mask), position, visible);
  }
};

// Built from a list of characters because the text starts with a NUL, at which a plain literal
// would be cut to nothing.
std::string extended(uint8_t scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

// Both positions count from 1. The edited text is what the caller gets back, without trailing
// blanks, so a field of blanks is expected as "".
struct EditCase {
  const char* what;
  std::string text, mask;
  int position;
  std::vector<Key> keys;
  std::string edited;
  int finalPosition;
};

TEST_F(FieldEditorTest, EditingKeysAndMasks) {
  // A blank in the mask is a fixed position: the cursor passes over it and the text's own
  // character there stays. In the date the slashes stand at 3 and 6, and in the other mask
  // position 4 parts two runs.
  const std::string date = "@@ @@ @@@@", three = "??? ???";
  // Inserting and deleting shift only the run of like mask characters around the cursor. With "abc
  // def", x inserted at 1 pushes c out and leaves "def" alone, and Del at 1 pulls a blank into
  // position 3, giving "bc  def". In "c:\dos\x" the separators are at 3 and 7, so Ctrl+Right from
  // 1 lands on 4, and Ctrl+Left from 8 lands on 6.
  const EditCase cases[] = {
      {"a digit before a fixed position moves past it", "12/20/1992", date, 2, {'0', Enter}, "10/20/1992", 4},
      {"a blank is accepted by @", "12/20/1992", date, 1, {' ', Enter}, " 2/20/1992", 2},
      {"letters are refused by @", "12/20/1992", date, 1, {'x', Right, 'Q', Right, 'a', Enter}, "12/20/1992", 4},
      {"a start on a fixed position moves on", "12/20/1992", date, 3, {Enter}, "12/20/1992", 4},
      {"Right skips a fixed position", "12/20/1992", date, 2, {Right, Enter}, "12/20/1992", 4},
      {"Left skips a fixed position backwards", "12/20/1992", date, 4, {Left, Enter}, "12/20/1992", 2},
      {"overwriting the last position stays there", "abc", "???", 3, {'x', Enter}, "abx", 3},
      {"inserting at the last position replaces it", "abc", "???", 3, {Ins, 'y', Enter}, "aby", 3},
      {"insert shifts only the run", "abc def", three, 1, {Ins, 'x', Enter}, "xab def", 2},
      {"Del in a run", "abcdef", "??????", 2, {Del, Enter}, "acdef", 2},
      {"Del leaves the next run alone", "abc def", three, 1, {Del, Enter}, "bc  def", 1},
      {"Del of a run of one blanks it", "ab", "?9", 2, {Del, Enter}, "a", 2},
      {"End after the last character", "ab", "??????????", 1, {End, Enter}, "ab", 3},
      {"End on an all-blank field", "", "??????????", 5, {End, Enter}, "", 1},
      {"End on a full field stays at the end", "abc", "???", 1, {End, Enter}, "abc", 3},
      {"Home", "abc", "???", 3, {Home, Enter}, "abc", 1},
      {"Ctrl+Right past the next separator", "c:\\dos\\x", "", 1, {CtrlRight, Enter}, "c:\\dos\\x", 4},
      {"Ctrl+Left before the previous separator", "c:\\dos\\x", "", 8, {CtrlLeft, Enter}, "c:\\dos\\x", 6},
      {"Ctrl+Right without a separator ends at the end", "abcd", "", 1, {CtrlRight, Enter}, "abcd", 4},
      {"Ctrl+End blanks to the end", "abc def", three, 2, {CtrlEnd, Enter}, "a", 2},
      {"Backspace deletes before the cursor", "abc", "???", 3, {Backspace, Enter}, "ac", 2},
      {"Backspace jumps a fixed position", "12/20/1992", date, 4, {Backspace, Enter}, "1 /20/1992", 2},
      {"Backspace at position 1 does nothing", "abc", "???", 1, {Backspace, Enter}, "abc", 1},
      {"Backspace onto a fixed first position does nothing", "/12", " ??", 2, {Backspace, Enter}, "/12", 2},
      {"only blanks come back empty", "", "?????", 1, {' ', ' ', ' ', Enter}, "", 4},
      {"a text longer than its mask is edited in full", "12abcd", "99", 5, {'%', Enter}, "12ab%d", 6},
      {"Ins twice is overwrite again", "abc", "???", 1, {Ins, Ins, 'x', Enter}, "xbc", 2},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new machine per row keeps one row's leftover keys and clock from reaching the next.
    Result r = Bench(dir.path()).keys(c.keys).edit(c.text, c.mask, c.position);
    EXPECT_EQ(r.text, c.edited);
    EXPECT_EQ(r.position, c.finalPosition);
    EXPECT_EQ(r.exitKey, "\r");
  }
}

// The mask character is unsigned because adding 128 marks a required position: '9' + 128 is 185,
// which a signed char could not hold.
struct ClassCase {
  unsigned char maskChar;
  char typed;
  char stored;  // 0: refused
};

TEST_F(FieldEditorTest, MaskClassesTestLettersAfterConversion) {
  // The refused '{', '[' and '@' are the neighbours of z, Z and A in the character set, so they
  // catch a letter range that is one too wide. A and B store capitals, a and b small letters, and
  // B and b also take a blank.
  const ClassCase cases[] = {
      {'?', '%', '%'}, {'#', '7', '7'}, {'#', ' ', ' '}, {'#', '-', '-'}, {'#', '.', '.'},
      {'#', 'x', 0},   {'9', '3', '3'}, {'9', ' ', 0},   {'@', ' ', ' '}, {'@', '+', 0},
      {'A', 'q', 'Q'}, {'A', 'Q', 'Q'}, {'A', '1', 0},   {'A', ' ', 0},   {'A', '{', 0},
      {'a', 'Q', 'q'}, {'a', '[', 0},   {'B', ' ', ' '}, {'B', 'm', 'M'}, {'B', '5', 0},
      {'b', 'M', 'm'}, {'b', ' ', ' '}, {'b', '@', 0},   {'X', '!', '!'},
      {'9' + 128, '4', '4'}, {'A' + 128, 'e', 'E'}, {'?' + 128, ' ', 0}, {'x' + 128, '*', '*'},
  };
  for (const ClassCase& c : cases) {
    // The mask character is shown as a number, since those from 128 up are not plain printable
    // characters.
    SCOPED_TRACE(std::string("mask ") + std::to_string(c.maskChar) + " typed '" + c.typed + "'");
    Bench b(dir.path());
    b.keys({c.typed, Enter});
    // A required position must be filled before Enter ends the edit.
    const bool held = c.maskChar >= 129 && c.stored == 0;
    if (held) b.host.type("9\r");
    // The start text tells the outcomes apart. A refused key leaves the "-" standing, but a held
    // case must start blank, because a "-" would already fill the position.
    Result r = b.edit(held ? " " : "-", std::string(1, static_cast<char>(c.maskChar)), 1);
    // A stored blank replaces the "-" and, trailing, is not returned.
    const std::string expected = c.stored > ' ' ? std::string(1, c.stored) : c.stored == ' ' ? "" : held ? "9" : "-";
    EXPECT_EQ(r.text, expected);
  }
}

TEST_F(FieldEditorTest, RequiredPositionsHoldTheEditEvenAgainstEsc) {
  // The required position is a run of its own, so Del blanks only the 2 and does not pull 3 and 4
  // along. Esc then finds it blank and is not obeyed.
  host.at(1).key(Del.stroke).type("\x1b");
  host.at(2).call([&](platform::VirtualPc&) {
    EXPECT_EQ(bench.cursorPosition(), 2) << "back on the blank required position";
    EXPECT_FALSE(video().cursorShape().hidden());
  });
  // The 7 fills the gap, giving "1734", and now Enter can end the edit. The exit key is this
  // Enter, not the earlier Esc.
  host.at(3).type("7\r");
  Result r = run("1234", std::string("9") + char('9' + 128) + "99", 2);
  EXPECT_EQ(r.text, "1734");
  EXPECT_EQ(r.exitKey, "\r");
}

TEST_F(FieldEditorTest, EveryExitKeyEndsTheEditAndIsHandedBack) {
  // A character key comes back as that one character, an extended key as a NUL followed by its
  // scan code.
  std::vector<std::pair<Key, std::string>> exits = {
      {Enter, "\r"},
      {Key('\x1b'), "\x1b"},
      {Key('\t'), "\t"},
      {Key(scan::Up), extended(0x48)},
      {Key(scan::Down), extended(0x50)},
      {Key(scan::PageUp), extended(0x49)},
      {Key(scan::PageDown), extended(0x51)},
      {Key(scan::Tab, mod::Shift), extended(0x0F)},
      {Key(scan::F, mod::Alt), extended(0x21)},
  };
  // Counts through the function keys, whose scan codes from F1 to F10 follow one another.
  for (uint8_t f = scan::F1; f <= scan::F10; ++f) exits.push_back({Key(f), extended(f)});
  // Nine keys from the list and ten function keys, so a wrong loop bound is noticed.
  ASSERT_EQ(exits.size(), 19u);
  for (const auto& [k, expected] : exits) {
    // Two characters typed from position 1 leave the cursor at 3, which shows that the exit key
    // itself neither moves it nor changes the text.
    Result r = Bench(dir.path()).keys({'x', 'y', k}).edit("", "?????", 1);
    EXPECT_EQ(r.exitKey, expected);
    EXPECT_EQ(r.text, "xy");
    EXPECT_EQ(r.position, 3);
  }
}

TEST_F(FieldEditorTest, FieldIsDrawnThenBlankedBehindTheTextAndTheCursorGoesOff) {
  // Dots in another colour show whether the editor writes outside its eight cells.
  for (int col = 1; col <= platform::ScreenCols; ++col) video().setCell(FieldRow, col, '.', 0x07);
  // This runs at one second, while the editor is waiting for a key, so it sees the field as first
  // drawn: the text filled up to the mask's length with blanks.
  host.at(1).call([&](platform::VirtualPc&) {
    EXPECT_EQ(rowText(video(), FieldRow, FieldCol, 8), "ab  cd  ");
    EXPECT_TRUE(testkit::runHasAttribute(video(), FieldRow, FieldCol, 8, FieldAttr));
    EXPECT_EQ(rowText(video(), FieldRow, FieldCol + 8, 1), ".");
    EXPECT_EQ(video().cursorRow(), FieldRow - 1);
    EXPECT_EQ(bench.cursorPosition(), 5);
    EXPECT_EQ(video().cursorShape(), FullBlock);
  });
  // From position 5 Ctrl+End blanks "cd". That leaves "ab" and blanks, which come back as "ab".
  host.at(2).key(CtrlEnd.stroke).type("\r");
  Result r = run("ab  cd", "????????", 5);
  EXPECT_EQ(r.text, "ab");
  // The ninth cell lies just past the field and must still hold its dot.
  EXPECT_EQ(rowText(video(), FieldRow, FieldCol, 9), "ab      .");
  EXPECT_TRUE(video().cursorShape().hidden());
}

TEST_F(FieldEditorTest, InsertModeShowsTheHalfBlockCursor) {
  // Ins toggles the mode. The checks fall between the strokes, when the editor has handled the
  // last one and is waiting for the next.
  host.at(1).key(Ins.stroke);
  host.at(2).call([&](platform::VirtualPc&) { EXPECT_EQ(video().cursorShape(), HalfBlock); });
  host.at(3).key(Ins.stroke);
  host.at(4).call([&](platform::VirtualPc&) { EXPECT_EQ(video().cursorShape(), FullBlock); });
  host.at(5).type("\r");
  // The expectations are in the callbacks, so the result is not needed.
  run("abc", "???", 1);
}

TEST_F(FieldEditorTest, AnEmptyMaskCoversTheTextAndAnEmptyTextEndsAtOnce) {
  // Only the first edit has keys scripted. The second must return without reading any, since
  // nothing would arrive to end it.
  host.at(1).type("z\r");
  Result r = run("abc", "", 3);
  // With no mask given, one ? per character of the text is made up and handed back to the caller.
  EXPECT_EQ(r.mask, "???");
  EXPECT_EQ(r.text, "abz");
  Result none = run("", "", 1);
  // The exit key stays the empty text it was on entry, as no key ended this edit.
  EXPECT_EQ(none.exitKey, "");
  EXPECT_EQ(none.text, "");
}

TEST_F(FieldEditorTest, ALongerTextExtendsTheCallersMask) {
  host.at(1).type("\r");
  Result r = run("abcdef", "AA", 1);
  // The four positions beyond the mask become ?. The letters under AA stay small, because
  // conversion applies to typed characters and not to text already there.
  EXPECT_EQ(r.mask, "AA????");
  EXPECT_EQ(r.text, "abcdef");
}

TEST_F(FieldEditorTest, ALeftClickOutsideTheFieldEndsWithEnter) {
  // Six positions from column 10 cover columns 10 to 15. Besides a distant cell, this tries the
  // two that touch the field, columns 9 and 16.
  const std::pair<int, int> outside[] = {{10, 40}, {FieldRow, FieldCol - 1}, {FieldRow, FieldCol + 6}};
  for (const auto& [row, col] : outside) {
    Bench b(dir.path());
    b.keys({'q'}).host.click(row, col);
    Result r = b.edit("", "??????", 1);
    EXPECT_EQ(r.exitKey, "\r") << row << "," << col;
    EXPECT_EQ(r.text, "q");
    // A leftover Enter would be read by whatever asks for a key next.
    EXPECT_EQ(b.pc.pendingTypeAhead(), "") << "the Enter typed was read by the editor";
  }
}

TEST_F(FieldEditorTest, ARightOrMiddleClickIsEscAfterFiveTicks) {
  for (int button : {platform::button::Right, platform::button::Middle}) {
    Bench b(dir.path());
    b.host.at(1).click(FieldRow, FieldCol, button);
    // Nothing but the click is scripted, so it alone must end the edit. The text comes back even
    // though the exit key is Esc.
    Result r = b.edit("keep", "??????", 2);
    EXPECT_EQ(r.exitKey, "\x1b");
    EXPECT_EQ(r.text, "keep");
    // The press can fall anywhere within a tick, so five ticks may take little more than four
    // whole intervals. At 18.2 ticks a second the bound is about 1.22 seconds.
    EXPECT_GE(b.host.elapsed(), 1.0 + 4 / 18.2) << "five ticks after the press";
  }
}

TEST_F(FieldEditorTest, AClickInTheFieldMovesTheCursorPassingFixedPositions) {
  // Onto the fixed position 6: passed over forwards, then backwards after Left.
  host.at(1).click(FieldRow, FieldCol + 5).after(0.5).type("7");
  host.at(2).key(Left.stroke).click(FieldRow, FieldCol + 5).after(0.5).type("5\r");
  // The 7 lands on position 7 and gives "12/20/7992", with the cursor on 8. After Left to 7, the
  // click on 6 falls back to 5, where the 5 makes "12/25/7992". The cursor then skips the fixed 6
  // and ends on 7.
  Result r = run("12/20/1992", "@@ @@ @@@@", 1);
  EXPECT_EQ(r.text, "12/25/7992");
  EXPECT_EQ(r.position, 7);
}

TEST_F(FieldEditorTest, AClickOnAltFOfTheAdditionCaptionIsAltF) {
  // The test draws no caption, so the click is judged by its cell alone. Columns 27 and 31 of row
  // 18 both count.
  host.at(1).click(18, 27);
  EXPECT_EQ(run("", "????", 1).exitKey, extended(0x21));
  // The clock runs on from the first edit, so the second click needs a later time.
  host.at(3).click(18, 31);
  EXPECT_EQ(run("", "????", 1).exitKey, extended(0x21));
}

TEST_F(FieldEditorTest, OtherExtendedKeysAreIgnoredWhereverThePointerIs) {
  // In turn a cell away from the field, one inside it, and one on the caption that a click would
  // turn into Alt+F.
  const std::pair<int, int> pointers[] = {{20, 5}, {FieldRow, FieldCol + 3}, {18, 29}};
  for (const auto& [row, col] : pointers) {
    Bench b(dir.path());
    b.host.at(1).mouseTo(row, col).after(0.5).type("a");
    // None of these three may end the edit, move the cursor or store anything. Any of that would
    // spoil the "ab" typed around them.
    b.host.key(CtrlHome.stroke).key(Key(0x2D /* X */, mod::Alt).stroke).key(Key(scan::F1, mod::Shift).stroke);
    b.host.type("b\r");
    Result r = b.edit("", "????", 1);
    EXPECT_EQ(r.exitKey, "\r") << row << "," << col;
    EXPECT_EQ(r.text, "ab") << row << "," << col;
  }
}

// A field of twelve positions shown in five cells, the cells around it dotted.
class ScrolledFieldTest : public FieldEditorTest {
 protected:
  // Passed as the visible width. It is less than the field's twelve positions, so the view has to
  // scroll.
  static constexpr int Room = 5;
  // The dots make a cell drawn to the left or right of the view show up in shown().
  void SetUp() override {
    for (int col = 1; col <= platform::ScreenCols; ++col) video().setCell(FieldRow, col, '.', 0x07);
  }
  // The five cells, with the cells on either side of them.
  std::string shown() { return rowText(video(), FieldRow, FieldCol - 1, Room + 2); }
  // The cell of the field the cursor is on, 1 to 5.
  int cursorCell() { return video().cursorCol() + 2 - FieldCol; }
};

TEST_F(ScrolledFieldTest, TheViewFollowsTheEditingPositionAndTheTextIsKeptWhole) {
  struct Step {
    const char* what;
    std::vector<Key> keys;
    std::string shown;
    int cursorCell;
  };
  // Each step goes on from the one before. Seven letters put the cursor on position 8, so the view
  // is 4 to 8 and shows "defg ". The view moves only when the cursor would leave it, and then just
  // far enough. The second Backspace stands at the view's start, on 4: it deletes the c at 3, and
  // the view begins at 3, where d now is.
  const Step steps[] = {
      {"typing past the room", {'a', 'b', 'c', 'd', 'e', 'f', 'g'}, ".defg .", 5},
      {"Home", {Home}, ".abcde.", 1},
      {"End", {End}, ".defg .", 5},
      {"Left within the view", {Left, Left, Left, Left}, ".defg .", 1},
      {"Left off the view's start", {Left}, ".cdefg.", 1},
      {"Right within the view", {Right, Right, Right, Right}, ".cdefg.", 5},
      {"Right off the view's end", {Right}, ".defg .", 5},
      {"Backspace within the view", {Backspace}, ".def  .", 4},
      {"Backspace at the view's start", {Left, Left, Left, Backspace}, ".def  .", 1},
      {"Left again", {Left}, ".bdef .", 1},
  };
  // A step gets its keys on the second and is checked half a second later, before the next one
  // starts.
  double t = 1;
  for (const Step& step : steps) {
    host.at(t);
    for (const Key& k : step.keys) host.key(k.stroke);
    // The callbacks run later, inside run(), and refer to the rows of steps, so that array must
    // live until the edit is over. The trace is set in here because one set in the loop would be
    // gone by then.
    host.at(t + 0.5).call([&](platform::VirtualPc&) {
      SCOPED_TRACE(step.what);
      EXPECT_EQ(shown(), step.shown);
      EXPECT_EQ(cursorCell(), step.cursorCell);
      EXPECT_TRUE(testkit::runHasAttribute(video(), FieldRow, FieldCol, Room, FieldAttr));
    });
    t += 1;
  }
  host.at(t).type("\r");
  Result r = run("", std::string(12, '?'), 1, Room);
  EXPECT_EQ(r.text, "abdef");
  // The last step left the cursor on position 2, the first cell of the view 2 to 6.
  EXPECT_EQ(r.position, 2);
  EXPECT_EQ(shown(), ".bdef .") << "the view stays where it was";
}

TEST_F(ScrolledFieldTest, AFieldStartsWithItsEditingPositionInView) {
  // Position 10 is put in the last of the five cells, so the view starts at 6, the f.
  host.at(1).call([&](platform::VirtualPc&) {
    EXPECT_EQ(shown(), ".fghij.");
    EXPECT_EQ(cursorCell(), 5);
  });
  host.at(2).type("\r");
  EXPECT_EQ(run("abcdefghij", "??????????", 10, Room).text, "abcdefghij");
  // Room for more than the field shows the field whole.
  host.at(3).type("x\r");
  EXPECT_EQ(run("abc", "???", 2, 8).text, "axc");
  EXPECT_EQ(rowText(video(), FieldRow, FieldCol, 4), "axci") << "the fourth cell, left from before, is not the field's";
}

TEST_F(ScrolledFieldTest, AClickLandsOnThePositionUnderItAndOnlyTheViewIsTheField) {
  // End shows positions 7-11; the second cell is position 8.
  host.at(1).key(End.stroke).click(FieldRow, FieldCol + 1).after(0.5).type("X");
  host.at(2).call([&](platform::VirtualPc&) { EXPECT_EQ(shown(), ".gXij ."); });
  // Where the field would reach if it were shown whole is outside it.
  host.at(3).click(FieldRow, FieldCol + Room);
  // The X replaces the h at position 8 and the cursor goes on to 9. The last click is on the cell
  // just right of the view, where position 6 would be in an unscrolled field. It ends the edit and
  // does not move the cursor.
  Result r = run("abcdefghij", std::string(12, '?'), 1, Room);
  EXPECT_EQ(r.text, "abcdefgXij");
  EXPECT_EQ(r.position, 9);
  EXPECT_EQ(r.exitKey, "\r");
}

}  // namespace
}  // namespace toolkit_test

// The scrolling list picker in the file picker's window, and the sort.
#include <algorithm>
#include <random>

#include "toolkit_fixture.h"

namespace toolkit_test {
namespace {

namespace scan = platform::scan;
using testkit::rowText;

// The file picker's window: frame rows 7-19, columns 19-62.
constexpr int Top = 7, Left = 19, Bottom = 19, Right = 62;
// Three different colours, so a check can tell a plain item, the frame and the highlighted item
// apart.
constexpr uint8_t ItemAttr = 0x70, FrameAttr = 0x74, HighlightAttr = 0x1F;

// What PickFromList leaves in its arguments. A character key sets charCode and leaves scanCode 0,
// and an extended key does the reverse. When an exit key ends the pick, selection is that key's
// place among the exit keys, not an item.
struct Picked {
  int selection, scanCode, charCode;
  std::string exitKeys;
};

// A test fills items, scripts keys and checks with soon(), and then calls pick(), which runs the
// clock until the picker returns. Checks of the open window therefore sit in callbacks, and what
// is tested after pick() is the result or what stays on screen.
class ListPickerTest : public ToolkitTest {
 protected:
  // items[1..n]: NAME01.TXT ... with item 1 padded to 12, as the file picker does.
  void names(int n) {
    // Items count from 1, so entry 0 is only a placeholder.
    items.assign(1, "");
    for (int i = 1; i <= n; ++i) items.push_back("NAME" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".TXT");
    items[1].resize(12, ' ');
  }
  // Script times after whatever the clock shows now.
  platform::SimHost& soon(double seconds = 0.5) { return host.at(host.elapsed() + seconds); }
  Picked pick(int selection, std::string exitKeys = "\x1b") {
    // Started at -1, which no test expects, so a code the picker fails to set is noticed.
    int scanCode = -1, charCode = -1;
    // Without flags set by the test, every entry gets a 0, the placeholder included, so that flags
    // and items share their indexes.
    std::vector<std::vector<int>> noFlags = flags.empty() ? std::vector<std::vector<int>>(items.size(), {0}) : flags;
    // The list's length is passed as one less than the vector's size, because of the placeholder.
    // The selection, both codes and the exit keys are written back.
    tk.PickFromList(0, Top, Left, Bottom, Right, selection, ItemAttr, 2, FrameAttr, HighlightAttr, scanCode,
                    charCode, exitKeys, {static_cast<int>(items.size()) - 1}, items, noFlags, {0},
                    " " + std::to_string(items.size() - 1) + " file(s) found");
    return {selection, scanCode, charCode, exitKeys};
  }
  // The names shown in a column of the window, row by row.
  std::vector<std::string> column(int col) {
    std::vector<std::string> shown;
    // The frame takes the rows Top and Bottom, which leaves rows 8 to 18, eleven names to a
    // column.
    for (int row = Top + 1; row < Bottom; ++row) shown.push_back(rowText(video(), row, col, 12));
    return shown;
  }
  std::vector<std::string> expectedColumn(int first) {
    std::vector<std::string> shown;
    for (int i = first; i < first + 11; ++i) {
      // Past the last item a blank name is expected, so a short column must also be cleared on
      // screen.
      std::string name = i < static_cast<int>(items.size()) ? items[static_cast<size_t>(i)] : "";
      name.resize(12, ' ');
      shown.push_back(name);
    }
    return shown;
  }
  void expectPage(int first) {
    // Columns are 13 cells apart, twelve for the name and one between. With eleven rows a page
    // holds 33 names, so page 1 runs from 1 to 33.
    EXPECT_EQ(column(21), expectedColumn(first));
    EXPECT_EQ(column(34), expectedColumn(first + 11));
    EXPECT_EQ(column(47), expectedColumn(first + 22));
  }
  bool highlighted(int row, int col) { return testkit::runHasAttribute(video(), row, col, 12, HighlightAttr); }

  std::vector<std::string> items;
  std::vector<std::vector<int>> flags;
};

TEST_F(ListPickerTest, FortyNamesShowThreeColumnsOfElevenInTheFramedWindow) {
  fillScreen('.');
  names(40);
  soon().call([&](platform::VirtualPc&) {
    expectPage(1);
    EXPECT_TRUE(highlighted(8, 21));
    EXPECT_TRUE(testkit::runHasAttribute(video(), 9, 21, 12, ItemAttr));
    // The title is the text given by pick() set into the top edge. The whole edge is 44 cells,
    // from column 19 to 62.
    EXPECT_EQ(rowText(video(), 7, 19, 44), "\xC9\xCD(  40 file(s) found )" + std::string(20, '\xCD') + "\xBB");
    // The up and down arrows replace the frame's right edge beside the first and last list rows.
    EXPECT_EQ(rowText(video(), 8, 62, 1), "\x18");
    EXPECT_EQ(rowText(video(), 18, 62, 1), "\x19");
    EXPECT_EQ(rowText(video(), 19, 20, 3), " \x1b ");
    EXPECT_EQ(rowText(video(), 19, 59, 3), " \x1a ");
    EXPECT_EQ(rowText(video(), 19, 19, 1), "\xC8");
    EXPECT_EQ(video().attribute(7, 21), FrameAttr);
    // The shadow: two columns right of the frame, one row below it.
    EXPECT_EQ(video().attribute(8, 63), 0x00);
    EXPECT_EQ(video().attribute(19, 64), 0x00);
    // The shadow starts one row below the frame's top and two columns in from its left, so these
    // corner cells keep the old colour.
    EXPECT_EQ(video().attribute(7, 63), 0x07);
    EXPECT_EQ(video().attribute(20, 21), 0x00);
    EXPECT_EQ(video().attribute(20, 20), 0x07);
  });
  // The clock stands still until pick() runs, so both soon() calls count from the same moment.
  // Enter comes half a second after the check, or the window would be gone before it was looked
  // at.
  soon(1).type("\r");
  Picked p = pick(1);
  EXPECT_EQ(p.selection, 1);
  EXPECT_EQ(p.charCode, 13);
  EXPECT_EQ(p.scanCode, 0);
  EXPECT_TRUE(highlighted(8, 21)) << "Enter leaves the highlight on screen";
}

TEST_F(ListPickerTest, TheListScrollsByWholeColumns) {
  names(40);
  soon().press(scan::Down).after(0.5).call([&](platform::VirtualPc&) {
    // Name 34 is just past the page 1 to 33. The list moves on by one column, not a full page, and
    // now starts at 12.
    expectPage(12);
    EXPECT_EQ(rowText(video(), 15, 47, 12), std::string(12, ' ')) << "cells past the last name are blank";
    EXPECT_TRUE(highlighted(8, 47)) << "34 is the first name of the last column";
  });
  soon(1).type("\r");
  EXPECT_EQ(pick(33).selection, 34);

  soon().press(scan::End).after(0.5).call([&](platform::VirtualPc&) {
    expectPage(12);
    // Name 40 is the seventh of the column that starts with 34, so it stands in row 14.
    EXPECT_TRUE(highlighted(14, 47));
  });
  soon(1).press(scan::Home).after(0.5).call([&](platform::VirtualPc&) {
    expectPage(1);
    EXPECT_TRUE(highlighted(8, 21));
  });
  soon(1.5).type("\r");
  EXPECT_EQ(pick(1).selection, 1);
}

struct MoveCase {
  int count, from;
  uint8_t key;
  int to;
};

TEST_F(ListPickerTest, KeysMoveTheSelectionWithTheirWrappingRules) {
  // Left and Right move by 11, the page keys by 32. A move that would overshoot stops at the end,
  // so PageDown from 10 gives 40 and not 42, and only a move from the end itself wraps round. A
  // start outside the list is first brought to its nearest end: 0 counts as 1, so Down gives 2,
  // and 99 counts as 40, so Up gives 39.
  const MoveCase cases[] = {
      {40, 5, scan::Right, 16},   {40, 35, scan::Right, 40}, {40, 40, scan::Right, 1},
      {40, 5, scan::Left, 1},     {40, 1, scan::Left, 40},   {40, 20, scan::Left, 9},
      {40, 1, scan::Up, 40},      {40, 40, scan::Down, 1},   {40, 7, scan::Up, 6},
      {40, 1, scan::PageDown, 33}, {40, 40, scan::PageDown, 1}, {40, 10, scan::PageDown, 40},
      {40, 40, scan::PageUp, 8},  {40, 1, scan::PageUp, 40}, {40, 5, scan::PageUp, 1},
      {40, 20, scan::End, 40},    {40, 20, scan::Home, 1},   {3, 1, scan::PageDown, 3},
      {40, 0, scan::Down, 2},     {40, 99, scan::Up, 39},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from) + " of " + std::to_string(c.count) + " key " +
                 std::to_string(c.key));
    names(c.count);
    // The Enter after the key makes the picker report where the key had moved the selection.
    soon().press(c.key).type("\r");
    Picked p = pick(c.from);
    EXPECT_EQ(p.selection, c.to);
  }
}

TEST_F(ListPickerTest, ThreeNamesStandInTheFirstColumnWithBlanksElsewhere) {
  fillScreen('.');
  names(3);
  soon().call([&](platform::VirtualPc&) {
    EXPECT_EQ(column(21), expectedColumn(1));
    EXPECT_EQ(column(34), expectedColumn(12));
    // 25 cells from column 34 cover the second and third columns and the gap between them. The
    // dots put there beforehand must be gone.
    EXPECT_EQ(rowText(video(), 8, 34, 25), std::string(25, ' '));
  });
  soon(1).type("\r");
  pick(1);
}

TEST_F(ListPickerTest, ExitKeysAreUpperCasedAndEndWithTheirPosition) {
  names(40);
  // The q is no exit key and is passed over. The n matches the N of "yN" once both are capitals,
  // and N is second in that text.
  soon().type("qn");
  Picked p = pick(7, "yN");
  EXPECT_EQ(p.selection, 2);
  EXPECT_EQ(p.charCode, 78);
  EXPECT_EQ(p.scanCode, 0);
  EXPECT_EQ(p.exitKeys, "YN");
  // An extended exit key counts as one key and reports its scan code.
  soon().press(scan::F1 + 1);
  // Put together piece by piece because the text holds a NUL. Esc is the first key and the NUL
  // with its scan code the second, so the selection is 2 and not 3.
  p = pick(7, std::string("\x1b") + '\0' + char(scan::F1 + 1));
  EXPECT_EQ(p.selection, 2);
  EXPECT_EQ(p.scanCode, scan::F1 + 1);
  EXPECT_EQ(p.charCode, 0);
}

TEST_F(ListPickerTest, ARightClickIsEsc) {
  names(40);
  // The cell clicked holds a name, but the right button does not choose it. The selection of 1 is
  // the place of Esc in the default exit keys.
  soon().click(12, 40, platform::button::Right);
  Picked p = pick(5);
  EXPECT_EQ(p.selection, 1);
  EXPECT_EQ(p.charCode, 27);
}

TEST_F(ListPickerTest, AClickOnANameChoosesItAndAnArrowCellActsAsItsKey) {
  names(40);
  // Column 34 begins with name 12 in row 8, so row 10 holds 14.
  soon().click(10, 40);  // NAME14.TXT
  Picked p = pick(1);
  EXPECT_EQ(p.selection, 14);
  EXPECT_EQ(p.charCode, 13);
  // The right arrow cell, then the frame itself: Right from 1 is 12, the click ends it.
  soon().click(Bottom, Right - 2).after(1).click(Top, 30);
  EXPECT_EQ(pick(1).selection, 12);
  // A blank cell and a row outside the window do nothing.
  soon().click(15, 33).after(1).click(Bottom + 2, 30).after(1).type("\r");
  // Column 33 is the gap between two name columns. The selection is still 3 when Enter comes.
  EXPECT_EQ(pick(3).selection, 3);
}

TEST_F(ListPickerTest, SeparatorsAndDisabledItemsAreSkipped) {
  items = {"", "one", "-", "three", "four", "five"};
  // Indexed like items, with entry 0 as placeholder. A 1 disables an item, while the separator is
  // known by its text "-".
  flags = {{0}, {0}, {0}, {0}, {1}, {1}};
  const MoveCase cases[] = {
      {5, 1, scan::Down, 3},  // past the separator
      {5, 3, scan::Down, 1},  // four and five are disabled: the list ends at three
      {5, 1, scan::Up, 3},
      {5, 3, scan::End, 3},
  };
  for (const MoveCase& c : cases) {
    soon().press(c.key).type("\r");
    EXPECT_EQ(pick(c.from).selection, c.to) << c.from << " " << int(c.key);
  }
  // Home skips a separator and a disabled item at the top.
  items = {"", "-", "two", "three"};
  flags = {{0}, {0}, {1}, {0}};
  // Home looks for the first item that can be chosen: 1 is a separator and 2 is disabled, so it
  // settles on 3.
  soon().press(scan::Home).type("\r");
  EXPECT_EQ(pick(3).selection, 3);
}

TEST_F(ListPickerTest, MovingWithinAPageChangesOnlyAttributes) {
  names(40);
  // Changes a cell of name 13 behind the picker's back. Drawing the page again would put the
  // name's own character back over the star.
  soon().call([&](platform::VirtualPc& pc) { pc.video().setCell(9, 40, '*', ItemAttr); });
  soon(1).press(scan::Down).after(0.5).call([&](platform::VirtualPc&) {
    EXPECT_EQ(rowText(video(), 9, 40, 1), "*") << "the page was not redrawn";
    EXPECT_TRUE(highlighted(9, 21));
    // The item left behind must get its plain colour back, over all twelve cells.
    EXPECT_TRUE(testkit::runHasAttribute(video(), 8, 21, 12, ItemAttr));
  });
  soon(2).type("\r");
  EXPECT_EQ(pick(1).selection, 2);
}

TEST(SortTexts, IgnoresCaseAndKeepsTheTexts) {
  std::vector<std::string> list = {"", "b.txt", "A.BAT", "a.bas"};
  // Both bounds belong to the range, and entry 0 lies outside it, as in the 1-based lists of the
  // picker.
  toolkit::SortTexts(1, 3, list);
  EXPECT_EQ(list, (std::vector<std::string>{"", "a.bas", "A.BAT", "b.txt"}));

  std::vector<std::string> prefixes = {"ABC", "ab", "", "zz", "~", "B"};
  toolkit::SortTexts(0, 5, prefixes);
  EXPECT_EQ(prefixes, (std::vector<std::string>{"", "ab", "ABC", "B", "zz", "~"}))
      << "a prefix first; letters compared as capitals, so z comes before ~";
}

TEST(SortTexts, SortsOnlyTheRangeAndAnyLargeList) {
  // A fixed seed gives the same list on every run, so a failure can be repeated.
  std::mt19937 random(7);
  // Entries 0 and 301 lie just outside the sorted range 1 to 300 and serve as guards. The
  // characters run from A to z and so include the signs between the two alphabets.
  std::vector<std::string> list(302);
  for (std::string& s : list)
    for (int n = 1 + static_cast<int>(random() % 8); n > 0; --n) s += static_cast<char>('A' + random() % 58);
  const std::vector<std::string> before = list;
  toolkit::SortTexts(1, 300, list);
  EXPECT_EQ(list.front(), before.front());
  EXPECT_EQ(list.back(), before.back());
  auto upper = [](std::string s) {
    // The cast is needed because toupper must not be given a negative value.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  };
  // Compares as capitals, as the sort does. Both guards are left out, as they need not fit the
  // order.
  EXPECT_TRUE(std::is_sorted(list.begin() + 1, list.end() - 1,
                             [&](const std::string& a, const std::string& b) { return upper(a) < upper(b); }));
  // Order alone would not show a text that was lost, doubled or changed to capitals.
  EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), before.begin()));
}

}  // namespace
}  // namespace toolkit_test

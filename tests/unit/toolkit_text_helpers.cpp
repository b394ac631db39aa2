// Text helpers, weekdays and the DOS date and time texts.
#include "toolkit_fixture.h"

namespace toolkit_test {
namespace {

using toolkit::Text;

// A text and the 56-column line expected from it.
struct CentreCase {
  Text text, centred;
};

TEST(CentreText, CentresInFiftySixColumnsWithTheOddBlankOnTheRight) {
  const Text fiftySix(56, 'x');
  const Text sixty = "0123456789" + Text(40, 'y') + "ABCDEFGHIJ";
  // "ABC" leaves 53 blanks, 26 before it and 27 after. A text of 60 characters is not centred but
  // cut to its first 56, so it ends at F.
  const CentreCase cases[] = {
      {"ABC", Text(26, ' ') + "ABC" + Text(27, ' ')},
      {"ABCD", Text(26, ' ') + "ABCD" + Text(26, ' ')},
      {fiftySix, fiftySix},
      {"", Text(56, ' ')},
      {sixty, sixty.substr(0, 56)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(toolkit::CentreText(c.text), c.centred) << "\"" << c.text << "\"";
    EXPECT_EQ(toolkit::CentreText(c.text).size(), 56u);
  }
}

struct DayCase {
  Text date;
  int weekday;
};

TEST(DayOfWeek, GregorianWeekdayFromSundayOne) {
  // Dates are month, day, year, and weekdays run from 1 for Sunday to 7. The years 1900 and 2000
  // are there because only the second, divisible by 400, has a leap day.
  const DayCase cases[] = {
      {"01-01-1980", 3},  // Tuesday
      {"03-01-2000", 4},  // Wednesday, the day after a leap day of a century year
      {"12-25-1992", 6},  // Friday
      {"02-29-2000", 3},
      {"03-01-1900", 5},  // 1900 had no leap day
      {"03-07-1993", 1},  // Sunday
      {"12-31-2099", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(toolkit::DayOfWeek(c.date), c.weekday) << c.date;
}

struct TabCase {
  Text text;
  int tabSize;
  Text expanded;
};

TEST(ExpandTabs, BlanksUpToTheNextMultipleOfTheTabSize) {
  // A tab always gives at least one blank. After "ABC" the column is already a multiple of 3, so
  // the tab fills a whole step up to 6. With a size of 4, "AB" gets two blanks, and the C in the
  // fifth column gets three.
  const TabCase cases[] = {
      {"A\tB", 3, "A  B"},
      {"ABC\tD", 3, "ABC   D"},
      {"\tX", 3, "   X"},
      {"\t\t", 3, "      "},
      {"AB\tC\tD", 4, "AB  C   D"},
      {"A\tB", 1, "A B"},
      {"no tabs", 3, "no tabs"},
      {Text("A\0B", 3), 3, Text("A\0B", 3)},      // no tab: returned as it is
      {Text("A\tB\0C\tD", 7), 3, "A  B"},        // with a tab: cut before the NUL
      {"", 3, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(toolkit::ExpandTabs(c.text, c.tabSize), c.expanded);
}

struct ViewLineCase {
  Text line;
  int filter;
  Text prepared;
};

TEST(PrepareViewLine, ExpandsTabsEveryThreeColumnsAndFiltersWhenAsked) {
  // The filter first clears bit 7 and then turns control characters into blanks. So 0xC1 becomes
  // 0x41, an A, while 0x81 becomes 0x01 and ends as a blank.
  const ViewLineCase cases[] = {
      {"A\tB", 0, "A  B"},
      {"x\x01y\x1Bz", 0, "x\x01y\x1Bz"},
      {"x\x01y\x1Bz", 1, "x y z"},
      {"\xC1\xE9", 1, "Ai"},
      {"\xC1", 0, "\xC1"},
      {"\x81\x8D", 1, "  "},  // bit 7 off leaves a control character
      {"A\tB", 1, "A  B"},
      {"", 1, ""},
  };
  for (const auto& c : cases) {
    // PrepareViewLine changes its argument, so it works on a copy of the constant case.
    Text line = c.line;
    toolkit::PrepareViewLine(line, c.filter);
    EXPECT_EQ(line, c.prepared) << "filter " << c.filter;
  }
}

struct PathCase {
  Text path, directory;
};

TEST(DirectoryPart, UpToTheLastBackslashUpperCased) {
  // A slash ends a directory as well as a backslash. A drive letter with neither after it gives
  // nothing, so "a:*.*" has an empty directory.
  const PathCase cases[] = {
      {"c:\\dos\\*.com", "C:\\DOS\\"},
      {"*.*", ""},
      {"a:*.*", ""},
      {"\\", "\\"},
      {"\\util\\bin\\view.exe", "\\UTIL\\BIN\\"},
      {"/etc/host*", "/ETC/"},
      {"docs\\sub/*.txt", "DOCS\\SUB/"},
  };
  for (const auto& c : cases) EXPECT_EQ(toolkit::DirectoryPart(c.path), c.directory) << c.path;
}

TEST(DirectoryPart, KeepsNothingFromAnEarlierCall) {
  EXPECT_EQ(toolkit::DirectoryPart("c:\\dos\\*.com"), "C:\\DOS\\");
  // The second path has no directory, so anything returned here would be left from the call above.
  EXPECT_EQ(toolkit::DirectoryPart("*.*"), "");
}

TEST(TrimRight, RemovesTrailingBlanksOnly) {
  EXPECT_EQ(toolkit::TrimRight("  menu  "), "  menu");
  EXPECT_EQ(toolkit::TrimRight("    "), "");
  EXPECT_EQ(toolkit::TrimRight(""), "");
  // Only blanks are trimmed. A tab at the end stays.
  EXPECT_EQ(toolkit::TrimRight("tab\t"), "tab\t");
}

TEST(PickCursorShapes, ScanLinesOfTheColourAndMonochromeCells) {
  struct Case {
    uint16_t segment;
    int fullTop, fullBottom, halfTop, halfBottom;
  };
  // The segment tells the two displays apart: 0xB800 is colour text memory with cells of 8 scan
  // lines, 0xB000 monochrome with 14. The bottom line is therefore 7 or 13.
  const Case cases[] = {{0xB800, 0, 7, 4, 7}, {0xB000, 0, 13, 5, 13}};
  for (const auto& c : cases) {
    // Set to -1, which is no scan line, so a value that is not filled in fails the test.
    int ft = -1, fb = -1, ht = -1, hb = -1;
    toolkit::PickCursorShapes(c.segment, ft, fb, ht, hb);
    EXPECT_EQ(ft, c.fullTop);
    EXPECT_EQ(fb, c.fullBottom);
    EXPECT_EQ(ht, c.halfTop);
    EXPECT_EQ(hb, c.halfBottom);
  }
}

TEST(Increment, AddsOne) {
  int n = 41;
  toolkit::Increment(n);
  EXPECT_EQ(n, 42);
}

using DosTextTest = ToolkitTest;

TEST_F(DosTextTest, DateAndTimeTextsWithLeadingZeros) {
  host.setClock(2003, 4, 5, 7, 8, 9);
  EXPECT_EQ(toolkit::DosDateText(pc), "04-05-2003");
  EXPECT_EQ(toolkit::DosTimeText(pc), "07:08:09");
  // The part of a second after 58 is dropped and not rounded up, or the time would read 23:59:59.
  host.setClock(1999, 12, 31, 23, 59, 58, 990000);
  EXPECT_EQ(toolkit::DosDateText(pc), "12-31-1999");
  EXPECT_EQ(toolkit::DosTimeText(pc), "23:59:58");
}

TEST_F(DosTextTest, TheDateTextGivesTheDaysWeekday) {
  host.setClock(1993, 3, 7, 12, 0, 0);
  // DOS counts weekdays from 0 for Sunday and DayOfWeek from 1, hence the added 1. This date is a
  // Sunday, so both sides are 1.
  EXPECT_EQ(toolkit::DayOfWeek(toolkit::DosDateText(pc)), pc.dos().date().weekday + 1);
}

}  // namespace
}  // namespace toolkit_test

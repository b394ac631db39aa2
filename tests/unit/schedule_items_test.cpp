// The item reader of auto.men: quoted items, separators, CR LF, 1Ah and the
// end of the data.
#include <gtest/gtest.h>

#include "formats/schedule_file.h"

namespace {

// Asks for n items whether or not the data lasts that long; past the end the reader goes on giving
// empty texts, so the loop still finishes.
std::vector<std::string> firstItems(const std::string& contents, size_t n) {
  shell::ScheduleItemReader reader(contents);
  std::vector<std::string> items;
  while (items.size() < n) items.push_back(reader.nextItem());
  return items;
}

// The length of each expected list sets how many items are read. Rows that end in an empty text
// also read once past the data. After a closing quote, CR LF or a lone LF is taken as the
// separator, but a lone CR is left for the next read, where it ends an empty item: "a", CR, b
// gives a, an empty text, then b.
TEST(ScheduleItems, ReadAsTheFourRulesGiveThem) {
  struct Case { const char* name; std::string contents; std::vector<std::string> items; };
  const Case cases[] = {
      {"quoted, one operation a line", "\"D\",\"\",\"\",\"08:30\"\r\n\"W\",", {"D", "", "", "08:30", "W", ""}},
      {"blanks before an item skipped, inside and after kept", "  D , a b ,x", {"D ", "a b ", "x", ""}},
      {"commas and line ends inside quotes", "\"a,b\r\nc\",d", {"a,b\r\nc", "d", ""}},
      {"blanks after the closing quote", "\"a\"   ,b", {"a", "b", ""}},
      {"other text after the closing quote starts the next item", "\"a\"x,y", {"a", "x", "y", ""}},
      {"CR LF after a quote is one separator", "\"a\"\r\nb", {"a", "b", ""}},
      {"a lone CR after a quote stays and gives an empty item", "\"a\"\rb", {"a", "", "b", ""}},
      {"a lone LF after a quote", "\"a\"\nb", {"a", "b", ""}},
      {"two quotes are the empty text", "\"\",x", {"", "x", ""}},
      {"an empty line is one item", "a\r\n\r\nb", {"a", "", "b", ""}},
      {"CR and LF alone separate plain items", "a\rb\nc", {"a", "b", "c", ""}},
      {"separators where items begin", ",,x", {"", "", "x", ""}},
      {"1Ah ends the data", "a,b\x1A" "c,d", {"a", "b", "", ""}},
      {"1Ah inside quotes ends the item", "\"ab\x1A" "cd\",e", {"ab", "", ""}},
      {"a quote never closed runs to the end", "\"ab,c", {"ab,c", ""}},
      {"the end of the file ends an item", "x", {"x", "", ""}},
      {"an empty file", "", {"", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(firstItems(c.contents, c.items.size()), c.items) << c.name;
}

TEST(ScheduleItems, TenSlotsOfFourItemsEachWhateverTheLines) {
  // Items fill the slots four at a time, whatever the line ends: D, empty, empty, 08:30 make slot
  // 0, then W, NYNNNNY, empty, 17:05 make slot 1. The empty date comes from the comma that opens
  // the last line.
  const auto slots = shell::readScheduleSlots("D,,,08:30,W\r\nNYNNNNY\r\n,17:05\r\n");
  EXPECT_EQ(slots[0].Frequency, "D");
  EXPECT_EQ(slots[0].DueTime, "08:30");
  EXPECT_EQ(slots[1].Frequency, "W");
  EXPECT_EQ(slots[1].Days, "NYNNNNY");
  EXPECT_EQ(slots[1].DueDate, "");
  EXPECT_EQ(slots[1].DueTime, "17:05");
  // Key numbers count from 1 by position, so slots the data never reached have them too.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(slots[k].KeyNumber, k + 1);
  EXPECT_EQ(slots[9].Frequency, "");
}

}  // namespace

// The numeric items of colors.men and psw.men.
#include <gtest/gtest.h>

#include "formats/numeric_items.h"

namespace {

TEST(NumericItems, DecimalItemsBetweenCommasAndLineEndsWrapToSixteenBits) {
  struct Case { const char* name; std::string contents; std::vector<long> items; };
  const Case cases[] = {
      {"commas, blanks and line ends", " 14, 1\r\n15 ,4\n", {14, 1, 15, 4}},
      {"signs", "-3,+5", {-3, 5}},
      {"no digits reads as 0", "x,-,7y", {0, 0, 7}},
      {"1Ah ends the data", "1,2\x1A" "3", {1, 2}},
      {"wraps as a 16-bit integer", "65535,70000,32768", {-1, 4464, -32768}},
      // Longer than a long can hold: still the low sixteen bits, and no
      // overflow on the way (the sanitizer build would stop on one).
      {"a run of digits of any length", std::string(23, '9') + ",1", {-1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::readNumericItems(c.contents), c.items) << c.name;
}

}  // namespace

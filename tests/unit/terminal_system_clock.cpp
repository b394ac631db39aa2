// The terminal host's clock: local time, and waits up to a deadline of the day.
#include <gtest/gtest.h>

#include "platform/terminal/system_clock.h"

namespace platform {
namespace {

constexpr int64_t kDay = 86'400'000'000LL;

TEST(TerminalSystemClock, WaitUntilADeadline) {
  EXPECT_EQ(microsUntil(1'055'000, 1'000'000), 55'000);
  EXPECT_EQ(microsUntil(1'000'000, 1'000'000), 0);
  EXPECT_EQ(microsUntil(900'000, 1'000'000), 0);  // passed: never negative
}

TEST(TerminalSystemClock, DeadlinePastMidnight) {
  EXPECT_EQ(microsUntil(kDay + 40'000, kDay - 10'000), 50'000);  // set just before midnight
  EXPECT_EQ(microsUntil(kDay + 40'000, 15'000), 25'000);          // midnight has come meanwhile
  EXPECT_EQ(microsUntil(kDay - 10'000, 5'000), 0);                // passed, before midnight
}

TEST(TerminalSystemClock, LocalNowIsADayTime) {
  LocalClock clock;
  LocalTime t = clock.now();
  EXPECT_GE(t.year, 2000);
  EXPECT_GE(t.month, 1);
  EXPECT_LE(t.month, 12);
  EXPECT_GE(t.microsOfDay, 0);
  EXPECT_LT(t.microsOfDay, kDay);
  // The kept calendar of the second goes on with the clock.
  LocalTime later = clock.now();
  EXPECT_TRUE(later.microsOfDay >= t.microsOfDay || later.day != t.day);
}

}  // namespace
}  // namespace platform

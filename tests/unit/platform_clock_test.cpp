// The virtual PC's timer and the sim host's virtual clock.
#include <gtest/gtest.h>

#include "data_files.h"
#include "platform/sim_host.h"
#include "platform/virtual_pc.h"

namespace {

// Times are in microseconds and ticks come about 18.2 to the second, so one second holds 18 whole
// ticks. The last microsecond of a day still belongs to tick 1800AFh.
TEST(Clock, TicksRunAtTheTimerRate) {
  EXPECT_EQ(platform::ticksAt(0), 0u);
  EXPECT_EQ(platform::ticksAt(1'000'000), 18u);
  EXPECT_EQ(platform::ticksAt(3'600'000'000LL), 65543u);
  EXPECT_EQ(platform::ticksAt(86'399'999'999LL), 0x1800AFu);
  for (uint32_t t : {1u, 18u, 1000u, 0x1800AFu}) {
    // The start of a tick is the first microsecond that counts as that tick, and one microsecond
    // less is still the tick before.
    EXPECT_EQ(platform::ticksAt(platform::tickStart(t)), t);
    EXPECT_EQ(platform::ticksAt(platform::tickStart(t) - 1), t - 1);
  }
}

TEST(Clock, WaitingTicksAdvancesTheVirtualClockWithoutRealTime) {
  testkit::TempDir dir;
  platform::SimHost host(1993, 3, 7, 12, 0, 0);
  platform::VirtualPc pc(host, dir.path());
  uint32_t before = pc.timerTicks();
  pc.waitTicks(18);
  EXPECT_EQ(pc.timerTicks(), before + 18);
  // Eighteen ticks last about 0.99 seconds. The margin is a little over one tick of 0.055 seconds.
  EXPECT_NEAR(host.elapsed(), 1.0, 0.06);
  EXPECT_EQ(pc.bda().dword(platform::bda::TimerTicks), before + 18);
}

TEST(Clock, TheDateRollsOverAtMidnight) {
  testkit::TempDir dir;
  platform::SimHost host(1999, 12, 31, 23, 59, 59);
  platform::VirtualPc pc(host, dir.path());
  // Twenty ticks are about 1.1 seconds, enough to pass midnight from 23:59:59 but too few to reach
  // second 1.
  pc.waitTicks(20);
  platform::DosDate d = pc.dos().date();
  EXPECT_EQ(d.year, 2000);
  EXPECT_EQ(d.month, 1);
  EXPECT_EQ(d.day, 1);
  EXPECT_EQ(d.weekday, 6);  // a Saturday
  EXPECT_EQ(pc.dos().time().second, 0);
}

TEST(Clock, SettingTheDateAndTimeMovesTheVirtualClockOrIsRefused) {
  testkit::TempDir dir;
  platform::SimHost host(1993, 3, 7, 12, 0, 0);
  platform::VirtualPc pc(host, dir.path());
  std::string why;
  EXPECT_TRUE(pc.dos().setDate(2024, 11, 5, why));
  EXPECT_TRUE(pc.dos().setTime(8, 30, 15, 0, why));
  EXPECT_EQ(pc.dos().date().day, 5);
  EXPECT_EQ(pc.dos().time().minute, 30);
  // 2023 is no leap year, and hour 24 is out of range.
  EXPECT_FALSE(pc.dos().setDate(2023, 2, 29, why));
  EXPECT_FALSE(pc.dos().setTime(24, 0, 0, 0, why));
  // From here the host itself refuses, so a valid date fails too and the reason is handed back in
  // why.
  host.refuseClockChanges = true;
  EXPECT_FALSE(pc.dos().setDate(2024, 1, 1, why));
  EXPECT_EQ(why, "not permitted");
}

TEST(Clock, AnIdlePollWaitsForTheNextTickOrTheNextEvent) {
  testkit::TempDir dir;
  platform::SimHost host(1993, 3, 7, 12, 0, 0);
  platform::VirtualPc pc(host, dir.path());
  // The key is due at 30 virtual seconds, about 546 ticks. The bound of 570 polls below therefore
  // leaves little room for polls that do not move the clock on.
  host.at(30).type("k");
  std::string key;
  int polls = 0;
  while (key.empty()) {
    key = pc.readKeyText();
    ++polls;
  }
  EXPECT_EQ(key, "k");
  EXPECT_NEAR(host.elapsed(), 30.0, 1e-6);
  EXPECT_LE(polls, 30 * 19);  // one poll a tick: nothing spins
}

}  // namespace

// Setting the sim host's clock moves the machine's date and time only: the
// script's events and the time limit keep their own time since the start.
#include <gtest/gtest.h>

#include "data_files.h"
#include "platform/sim_host.h"
#include "platform/virtual_pc.h"

namespace {

// Scripts two key presses, sets the DOS clock between them, and checks that the second key still
// comes at its own moment. The loop ends at the first non-empty text, so a call needs a key still
// to come in the script.
std::string waitForKey(platform::VirtualPc& pc) {
  std::string key;
  while (key.empty()) key = pc.readKeyText();
  return key;
}

TEST(SimClock, SettingTheDateOrTimeLeavesTheScriptOnItsOwnTime) {
  const struct { const char* name; int year, month, day, hour, minute; } cases[] = {
      {"years ahead", 2030, 6, 1, 8, 0}, {"years back", 1985, 1, 2, 23, 59}, {"same day, earlier", 1993, 3, 7, 1, 0},
  };
  for (const auto& c : cases) {
    testkit::TempDir dir;
    platform::SimHost host(1993, 3, 7, 12, 0, 0);
    platform::VirtualPc pc(host, dir.path());
    // Both times count from the start: b comes at 4 seconds, not at 2 + 4 = 6.
    host.at(2).type("a").at(4).type("b");
    std::string why;
    EXPECT_EQ(waitForKey(pc), "a") << c.name;
    ASSERT_TRUE(pc.dos().setDate(c.year, c.month, c.day, why)) << c.name;
    ASSERT_TRUE(pc.dos().setTime(c.hour, c.minute, 0, 0, why)) << c.name;
    EXPECT_EQ(waitForKey(pc), "b") << c.name;
    EXPECT_NEAR(host.elapsed(), 4.0, 1e-6) << c.name;
    const platform::DosDate d = pc.dos().date();
    const platform::DosTime t = pc.dos().time();
    EXPECT_EQ(d.year, c.year) << c.name;
    EXPECT_EQ(d.day, c.day) << c.name;
    EXPECT_EQ(t.hour, c.hour) << c.name;
    EXPECT_EQ(t.minute, c.minute) << c.name;
    // Set at 2 seconds and read at 4, the clock has gone from 0 to 4 - 2 = 2 seconds.
    EXPECT_EQ(t.second, 2) << c.name << ": the clock runs on from the value set";
  }
}

}  // namespace

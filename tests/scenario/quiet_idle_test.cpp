// The idle menu's wake-ups: once a second with the clock shown; without it
// only when something is due (the blank delay's end, a scheduled operation's
// minute), and a wake-up that comes late still counts every second and still
// sees second 00 of the minute it skipped.
#include <gtest/gtest.h>

#include "param_file.h"
#include "shell_run.h"

using testkit::paramFile;
using testkit::ShellRun;

namespace {

const std::vector<testkit::MenuOption> kOptions = {{"One", {"echo one"}, "", ""}, {"Two", {"echo two"}, "", ""}};

// How often the shell waited in a run of `seconds` with nothing happening.
int waitsIn(double seconds, const std::string& showClock, const std::string& blank) {
  ShellRun s;
  s.writeMenu(kOptions);
  s.dir.write("param.men", paramFile({{6, showClock}, {12, blank}}));
  EXPECT_EQ(s.run(seconds), -1);
  return s.host.waits();
}

TEST(QuietIdle, WithoutTheClockNothingWakesTheMenuAndWithItOnceASecond) {
  EXPECT_EQ(waitsIn(100, "No", "No"), waitsIn(10, "No", "No")) << "wake-ups between 10 and 100 seconds";
  EXPECT_LE(waitsIn(10, "No", "No"), 3);
  EXPECT_EQ(waitsIn(100, "Yes", "No") - waitsIn(10, "Yes", "No"), 90);
}

TEST(QuietIdle, WithoutTheClockTheBlankStillComesAtItsDelay) {
  ShellRun s;
  s.writeMenu(kOptions);
  s.dir.write("param.men", paramFile({{6, "No"}, {12, "Yes"}, {13, "60"}}));
  s.host.at(59.9).call([&](platform::VirtualPc&) { EXPECT_FALSE(s.shell().blanker.BlankActive); });
  s.host.at(60.1).call([&](platform::VirtualPc&) { EXPECT_TRUE(s.shell().blanker.BlankActive); });
  EXPECT_EQ(s.run(), -1);
}

TEST(QuietIdle, WithoutTheClockAScheduledOperationFiresAtItsMinute) {
  ShellRun s(1993, 3, 7, 8, 25, 10);
  s.writeMenu(kOptions);
  s.dir.write("param.men", paramFile({{6, "No"}, {12, "No"}}));
  s.dir.write("auto.men", "D,,,08:30\r\n");
  s.dir.write("macro.men", testkit::macroFile({"2"}));
  EXPECT_EQ(s.run(400), 0);
  EXPECT_EQ(s.dir.read("doit.bat"), "echo off\r\necho two\r\n");
  EXPECT_NEAR(s.host.elapsed(), 290, 0.2) << "fired at 08:30:00";
  EXPECT_LE(s.host.waits(), 4) << "the menu slept through the minutes before";
}

// A busy machine wakes the shell late: from 08:29:59 straight to 08:30:01.
TEST(QuietIdle, ALateWakeUpOverSecondZeroStillFiresTheOperationOfThatMinute) {
  for (const std::string showClock : {"Yes", "No"}) {
    ShellRun s(1993, 3, 7, 8, 29, 50);
    s.writeMenu(kOptions);
    s.dir.write("param.men", paramFile({{6, showClock}, {12, "No"}}));
    s.dir.write("auto.men", "D,,,08:30\r\n");
    s.dir.write("macro.men", testkit::macroFile({"2"}));
    s.host.at(9.1).call([&](platform::VirtualPc&) { s.host.advance(1.9); });
    EXPECT_EQ(s.run(), 0) << showClock;
    EXPECT_EQ(s.dir.read("doit.bat"), "echo off\r\necho two\r\n") << showClock;
    EXPECT_NEAR(s.host.elapsed(), 11, 0.2) << showClock;
  }
}

TEST(QuietIdle, ALateWakeUpCountsEverySecondTowardsTheBlank) {
  ShellRun s;
  s.writeMenu(kOptions);
  s.dir.write("param.men", paramFile({{6, "Yes"}, {12, "Yes"}, {13, "60"}}));
  s.host.at(30.5).call([&](platform::VirtualPc&) { s.host.advance(5); });
  s.host.at(59.9).call([&](platform::VirtualPc&) { EXPECT_FALSE(s.shell().blanker.BlankActive); });
  s.host.at(60.1).call([&](platform::VirtualPc&) { EXPECT_TRUE(s.shell().blanker.BlankActive); });
  EXPECT_EQ(s.run(), -1);
}

}  // namespace

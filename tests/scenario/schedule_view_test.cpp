// The schedule view (Alt-A): the ten slots of auto.men as the file holds
// them when the view opens.
#include <gtest/gtest.h>

#include "shell_run.h"

using testkit::MenuOption;
using testkit::ShellRun;
using testkit::kAltA;

namespace {

// Opens the schedule view over a three-option menu and compares its rows, cell by cell, with what
// auto.men holds. Most tests write the file, pass their checks to `withViewOpen`, which only
// schedules them, and then call `run()` to carry them out. Slot F1 stands in row 11 and F10 in row
// 20. The last tests cover leaving the view, by hand or through a scheduled operation's macro.
const std::string kHeading = "Key      Freq.       Days         Date      Time";

std::vector<MenuOption> threeOptions() {
  return {{"One", {"echo one"}, "", ""}, {"Two", {"echo two"}, "", ""}, {"Three", {"echo three"}, "", ""}};
}

bool viewShown(const ShellRun& s) { return s.row(7, 30, 25) == "( Scheduled Operations! )"; }

// Opens the view at second 1 and hands the screen to `check` at second 2.
void withViewOpen(ShellRun& s, const std::function<void()>& check) {
  s.writeMenu(threeOptions());
  s.host.at(1).key(kAltA);
  // `check` is captured by value because the callback runs inside the later `run()`, when the
  // caller's temporary function object is gone. A failed ASSERT leaves only this callback, so
  // `check` is skipped but the run goes on.
  s.host.at(2).call([&, check](platform::VirtualPc&) {
    ASSERT_TRUE(viewShown(s)) << s.dump();
    check();
  });
}

TEST(ScheduleView, SlotLinesArePaddedIntoTheirColumns) {
  ShellRun s;
  s.dir.write("auto.men", "\"W\",\"NYNNNNY\",\"\",\"17:05\"\r\n");
  withViewOpen(s, [&] {
    EXPECT_EQ(s.row(9, 16, 48), kHeading);
    // The quotes are dropped and the empty date still takes up its column, so the time stays at
    // column 60.
    EXPECT_EQ(s.row(11, 16, 49), "F1        W         NYNNNNY                 17:05");
    EXPECT_EQ(s.row(12, 16, 54), "F2" + std::string(52, ' '));
    EXPECT_EQ(s.row(20, 16, 10), "F10       ");
    EXPECT_EQ(s.row(22, 32, 20), "( Escape to Return )");
    EXPECT_EQ(s.attr(11, 16), s.shell().colours.attribute(shell::HelpTextColours));
    EXPECT_EQ(s.attr(8, 71), 0x00);  // shadow right of the frame
    EXPECT_EQ(s.attr(22, 72), 0x00);
    EXPECT_EQ(s.attr(23, 13), 0x00);  // and below it
  });
  EXPECT_EQ(s.run(), -1);
}

TEST(ScheduleView, AnEmptyFileShowsTheHeadingAndTheKeyTextsOnly) {
  ShellRun s;
  s.dir.write("auto.men", "");
  withViewOpen(s, [&] {
    EXPECT_EQ(s.row(9, 16, 48), kHeading);
    // An empty file still lists all ten slots; only a missing one brings the message instead.
    for (int k = 1; k <= 10; ++k) {
      const std::string key = "F" + std::to_string(k);
      EXPECT_EQ(s.row(k + 10, 16, 54), key + std::string(54 - key.size(), ' ')) << k;
    }
  });
  EXPECT_EQ(s.run(), -1);
}

TEST(ScheduleView, WithoutTheFileItSaysSo) {
  ShellRun s;
  withViewOpen(s, [&] {
    EXPECT_EQ(s.row(14, 28, 28), "Auto execute file not found.");
    EXPECT_EQ(s.row(9, 12, 58), std::string(58, ' ')) << "no heading";
  });
  EXPECT_EQ(s.run(), -1);
}

// Items longer than their columns are cut, so the columns after them stay
// under the heading and the line stays inside the frame.
TEST(ScheduleView, LongItemsAreCutToTheirColumns) {
  ShellRun s;
  s.dir.write("auto.men", "Frequently,NYNNNNYNYNNNNY,12-24-1993 and more,17:05 and then some\r\n");
  withViewOpen(s, [&] {
    // The columns are 10, 10, 12, 12 and 10 wide, 54 in all from column 16 to 69, so the frame's
    // side in column 70 must survive. The 14 day letters, for example, are cut to 12.
    EXPECT_EQ(s.row(11, 16, 54), "F1        FrequentlyNYNNNNYNYNNN12-24-1993 a17:05 and ");
    EXPECT_EQ(s.row(11, 70, 1), "\xBA");
  });
  EXPECT_EQ(s.run(), -1);
}

TEST(ScheduleView, ShowsTheFileAsItIsNowNotAsLoaded) {
  ShellRun s;
  s.writeMenu(threeOptions());
  s.host.at(3).call([&](platform::VirtualPc&) { s.dir.write("auto.men", "D,,,09:15\r\n"); });
  s.host.at(4).key(kAltA);
  s.host.at(5).call([&](platform::VirtualPc&) {
    EXPECT_EQ(s.row(11, 16, 20), "F1        D         ");
    EXPECT_EQ(s.row(11, 60, 5), "09:15");
    // The count is still 0 after the file appeared: the view reads auto.men itself and leaves the
    // loaded schedule alone.
    EXPECT_EQ(s.shell().schedule.ScheduleCount, 0);
  });
  EXPECT_EQ(s.run(), -1);
}

TEST(ScheduleView, AnyKeyOrButtonClosesItAndTheMenuIsBack) {
  struct Case { const char* name; std::function<void(platform::SimHost&)> close; };
  const Case cases[] = {
      {"a letter", [](platform::SimHost& h) { h.type("2"); }},
      {"Esc", [](platform::SimHost& h) { h.press(platform::scan::Esc); }},
      {"a click", [](platform::SimHost& h) { h.click(9, 20); }},
  };
  for (const Case& c : cases) {
    ShellRun s;
    std::vector<std::string> before;
    s.host.at(0.5).call([&](platform::VirtualPc& pc) { before = testkit::screenLines(pc.video()); });
    withViewOpen(s, [] {});
    // Sets the time for the input that `close` adds, which names none of its own.
    s.host.at(3);
    c.close(s.host);
    s.host.at(4).call([&](platform::VirtualPc& pc) {
      EXPECT_FALSE(viewShown(s)) << c.name;
      std::vector<std::string> after = testkit::screenLines(pc.video());
      for (int r = 1; r <= 23; ++r) EXPECT_EQ(after[r - 1], before[r - 1]) << c.name << " row " << r;
      // The view was open for two seconds; at most one idle second by now means that time is not
      // counted on after the closing input.
      EXPECT_LE(s.shell().loop.IdleSeconds, 1) << c.name;
    });
    EXPECT_EQ(s.run(), -1) << c.name << ": the closing key or click reached the menu";
  }
}

// The first key typed by the operation closes the view; the next launches.
TEST(ScheduleView, AnOperationFiringWhileItIsOpenClosesItAndItsMacroGoesOn) {
  // The clock starts ten seconds before 08:30, so the operation fires with the view already open
  // since second 1. Its macro is the first one, matching the first line of auto.men: "x" is used
  // up by the view and "3" launches "Three".
  ShellRun s(1993, 3, 7, 8, 29, 50);
  s.dir.write("auto.men", "D,,,08:30\r\n");
  s.dir.write("macro.men", testkit::macroFile({"x3"}));
  withViewOpen(s, [] {});
  EXPECT_EQ(s.run(20), 0);
  EXPECT_EQ(s.dir.read("doit.bat"), "echo off\r\necho three\r\n");
}

}  // namespace

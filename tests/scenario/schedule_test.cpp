// Scheduled operations: loading auto.men, the due check's tests per
// frequency, and an operation typing its macro into a running shell.
#include <gtest/gtest.h>

#include "shell_run.h"

using testkit::MenuOption;
using testkit::ShellRun;

namespace {

// Each option echoes its own number, so doit.bat tells which key a macro has typed.
std::vector<MenuOption> threeOptions() {
  return {{"One", {"echo one"}, "", ""}, {"Two", {"echo two"}, "", ""}, {"Three", {"echo three"}, "", ""}};
}

// The four fields are frequency, weekdays, date and time. Quotes around them are optional, as the
// unquoted lines in the cases below show.
const std::string kDailyAt0830 = "\"D\",\"\",\"\",\"08:30\"\r\n";

struct Moment { int year, month, day, hour, minute, second; };

// Loads the file and runs one due check at a moment, the last one having
// been at `previousSecond` of the day (-1: none); what it typed, with macro
// N holding "mN".
std::string typedByCheck(const std::string& autoMen, Moment at, int previousSecond = -1) {
  // The shell isn't run here. Loading and checking are called directly, so no main loop reads the
  // typed macro and it can be taken from the keyboard buffer.
  ShellRun s;
  s.dir.write("auto.men", autoMen);
  shell::Porticor& shell = s.shell();
  // The macro of key N is at index N - 1, so "m3" names the third slot.
  for (int k = 0; k < 10; ++k) shell.macros.MacroTexts[k] = "m" + std::to_string(k + 1);
  shell.schedule.loadSchedule();
  // The clock is set before the check, which compares it with the due times.
  s.host.setClock(at.year, at.month, at.day, at.hour, at.minute, at.second);
  shell.schedule.checkSchedule(previousSecond);
  const std::string typed = s.pc().pendingTypeAhead();
  // The firing mark and the typed text must agree both ways: "GX1" with a macro typed, and no
  // "GX1" without one.
  EXPECT_EQ(shell.state.ReplyKey == "GX1", !typed.empty()) << autoMen;
  return typed;
}

// Fields are compared as text, so "8:30" never equals "08:30" and slashes never equal dashes. The
// weekday letters begin with Sunday: in "NYNNNNY" the second is Monday and the seventh Saturday. A
// monthly entry uses only the day, "15" in "00-15-0000", while a single one needs the whole date.
TEST(Schedule, DueCheckTestsEachFrequencyExactly) {
  struct Case { const char* name; std::string autoMen; Moment at; std::string typed; };
  // 7 March 1993 was a Sunday, which the weekly cases rely on.
  const Moment sunday{1993, 3, 7, 8, 30, 0};
  const Case cases[] = {
      {"daily at its minute", kDailyAt0830, sunday, "m1"},
      {"daily, second 01", kDailyAt0830, {1993, 3, 7, 8, 30, 1}, ""},
      {"daily, next minute", kDailyAt0830, {1993, 3, 7, 8, 31, 0}, ""},
      {"a time without its leading zero", "D,,,8:30", {1993, 3, 7, 8, 30, 0}, ""},
      {"weekly on a Monday", "W,NYNNNNY,,08:30", {1993, 3, 8, 8, 30, 0}, "m1"},
      {"weekly on a Saturday", "W,NYNNNNY,,08:30", {1993, 3, 13, 8, 30, 0}, "m1"},
      {"weekly on a Sunday", "W,NYNNNNY,,08:30", sunday, ""},
      {"weekly on a Wednesday", "W,NYNNNNY,,08:30", {1993, 3, 10, 8, 30, 0}, ""},
      {"weekly in lower case", "W,nynnnny,,08:30", {1993, 3, 8, 8, 30, 0}, ""},
      {"weekly, days too short for Saturday", "W,NY,,08:30", {1993, 3, 13, 8, 30, 0}, ""},
      {"monthly on the 15th", "M,,00-15-0000,08:30", {1993, 3, 15, 8, 30, 0}, "m1"},
      {"monthly on the 15th of another month", "M,,00-15-0000,08:30", {1994, 4, 15, 8, 30, 0}, "m1"},
      {"monthly on the 16th", "M,,00-15-0000,08:30", {1993, 3, 16, 8, 30, 0}, ""},
      {"once on its date", "O,,12-24-1993,08:30", {1993, 12, 24, 8, 30, 0}, "m1"},
      {"once, a year later", "O,,12-24-1993,08:30", {1994, 12, 24, 8, 30, 0}, ""},
      {"once with slashes", "O,,12/24/1993,08:30", {1993, 12, 24, 8, 30, 0}, ""},
      {"a lower-case frequency", "d,,,08:30", sunday, ""},
      {"a blank before the comma", "D ,,,08:30", sunday, ""},
      {"a blank inside the quotes", "\" D\",,,08:30", sunday, ""},
      {"a longer part of DWMO", "DW,NNNNNNN,,08:30", sunday, ""},
      {"the first of two due in one minute", kDailyAt0830 + kDailyAt0830, sunday, "m1"},
      {"a later slot keeps its own key", "X,,,08:30\r\nD,,,09:00\r\nD,,,08:30\r\n", sunday, "m3"},
  };
  for (const Case& c : cases) EXPECT_EQ(typedByCheck(c.autoMen, c.at), c.typed) << c.name;
}

// A check is meant for second 00. If the clock has jumped over it, the check is made as if it were
// that second. From 08:29:59 (30599) to 08:30:01 (30601) it passes 30600, so the operation fires.
// The next check starts from 30601 and finds no second 00, so it can't fire twice.
TEST(Schedule, ACheckAfterTheClockWentPastSecondZeroIsMadeForSecondZeroOnce) {
  // Gives the second of the day, the unit in which the previous check is passed.
  auto second = [](int h, int m, int s) { return (h * 60 + m) * 60 + s; };
  struct Case { const char* name; int previous; Moment at; std::string typed; };
  const Case cases[] = {
      {"from :59 to :01", second(8, 29, 59), {1993, 3, 7, 8, 30, 1}, "m1"},
      {"from :59 to :05", second(8, 29, 59), {1993, 3, 7, 8, 30, 5}, "m1"},
      {"from minutes before", second(8, 25, 0), {1993, 3, 7, 8, 30, 2}, "m1"},
      {"the next check, :01 to :02", second(8, 30, 1), {1993, 3, 7, 8, 30, 2}, ""},
      {"second 00 itself was seen", second(8, 30, 0), {1993, 3, 7, 8, 30, 1}, ""},
      {"no earlier check", -1, {1993, 3, 7, 8, 30, 1}, ""},
      {"past the minute: the next minute's 00", second(8, 30, 59), {1993, 3, 7, 8, 31, 1}, ""},
      {"over midnight", second(23, 59, 59), {1993, 3, 8, 0, 0, 1}, "m2"},
  };
  // The second slot is due at midnight. There the previous second, 86399, is greater than the
  // present one, 1, and second 00 must still be found between them.
  const std::string autoMen = kDailyAt0830 + "D,,,00:00\r\n";
  for (const Case& c : cases) EXPECT_EQ(typedByCheck(autoMen, c.at, c.previous), c.typed) << c.name;
}

// Used slots are packed together, but each keeps the number of its place in the file, because that
// number selects the macro. With slot 2 free, the table's second entry still has key 3.
TEST(Schedule, TheTableHoldsTheUsedSlotsInFileOrderWithTheirKeyNumbers) {
  struct Case { const char* name; std::string autoMen; std::vector<int> keys; };
  // Items are counted off in fours whatever the line ends, so a fifth item opens slot 2. "DW" and
  // "WMO" are kept as parts of "DWMO", though the due check above never fires "DW".
  const Case cases[] = {
      {"slots 1 and 3, slot 2 free", "D,,,08:30\r\n,,,\r\nW,NNNNNNY,,09:00\r\n", {1, 3}},
      {"five items: slot 2 has only its frequency", "D,,,08:30,O", {1, 2}},
      {"parts of DWMO count, other texts do not", "DW,,,\r\nWMO,,,\r\nX,,,\r\nd,,,\r\nM,,,\r\n", {1, 2, 5}},
      {"an empty file", "", {}},
  };
  for (const Case& c : cases) {
    ShellRun s;
    s.dir.write("auto.men", c.autoMen);
    shell::Schedule& schedule = s.shell().schedule;
    schedule.loadSchedule();
    EXPECT_TRUE(schedule.ScheduleLoaded);
    std::vector<int> keys;
    for (int i = 0; i < schedule.ScheduleCount; ++i) keys.push_back(schedule.ScheduleTable[i].KeyNumber);
    EXPECT_EQ(keys, c.keys) << c.name;
  }
  ShellRun s;
  s.dir.write("auto.men", "D,,,08:30,O");
  s.shell().schedule.loadSchedule();
  const shell::ScheduledOperation& second = s.shell().schedule.ScheduleTable[1];
  EXPECT_EQ(second.Frequency, "O");
  // Joining the three fields lets one comparison show that each is blank.
  EXPECT_EQ(second.Days + second.DueDate + second.DueTime, "");
}

// A missing file counts as loaded too, which is what keeps later ticks from looking for it again.
TEST(Schedule, WithoutTheFileTheScheduleIsLoadedAndEmpty) {
  ShellRun s;
  s.shell().schedule.loadSchedule();
  EXPECT_TRUE(s.shell().schedule.ScheduleLoaded);
  EXPECT_EQ(s.shell().schedule.ScheduleCount, 0);
}

// The clock stands exactly on the due second, so no previous check is needed. The mark is set
// although there is nothing to type.
TEST(Schedule, AnEmptyMacroTypesNothingButStillMarksTheFiring) {
  ShellRun s(1993, 3, 7, 8, 30, 0);
  s.dir.write("auto.men", kDailyAt0830);
  s.shell().schedule.loadSchedule();
  s.shell().schedule.checkSchedule();
  EXPECT_EQ(s.shell().state.ReplyKey, "GX1");
  EXPECT_EQ(s.pc().pendingTypeAhead(), "");
}

// From 08:29:50 the minute comes after ten seconds. The macro's "2" goes through the keyboard
// buffer like a real key and launches option 2, which ends the run long before its 30 seconds are
// up.
TEST(Schedule, ADueOperationTypesItsMacroIntoTheIdleMenu) {
  ShellRun s(1993, 3, 7, 8, 29, 50);
  s.writeMenu(threeOptions());
  s.dir.write("auto.men", kDailyAt0830);
  s.dir.write("macro.men", testkit::macroFile({"2"}));
  EXPECT_EQ(s.run(30), 0);
  EXPECT_EQ(s.dir.read("doit.bat"), "echo off\r\necho two\r\n");
  EXPECT_NEAR(s.host.elapsed(), 10, 0.2);
}

// While the left button is held the main loop reads no keys, so a key
// typed then is still waiting at 08:30:00 and the check does not run.
TEST(Schedule, AKeyPendingAtTheMinuteLetsNothingFire) {
  // The second pass is the control: the same held button without a waiting key lets the operation
  // fire, so the key alone makes the difference.
  for (bool keyPending : {true, false}) {
    ShellRun s(1993, 3, 7, 8, 29, 50);
    s.writeMenu(threeOptions());
    s.dir.write("auto.men", kDailyAt0830);
    s.dir.write("macro.men", testkit::macroFile({"2"}));
    // The mouse is moved to a cell away from the options first, so that holding the button
    // launches nothing.
    s.host.at(5).mouseTo(3, 3);
    s.host.at(9).buttons(platform::button::Left);
    if (keyPending) s.host.at(9.5).type("9");
    s.host.at(10.5).call([&](platform::VirtualPc& pc) {
      // The macro's "2" is still in the buffer half a second after the minute, since the held
      // button keeps the loop from reading it.
      EXPECT_EQ(pc.pendingTypeAhead(), keyPending ? "9" : "2");
    });
    s.host.at(11).buttons(0);
    s.host.at(12).press(platform::scan::Esc);  // closes the help the pending key opened
    // The run goes on past 08:31, which shows that an operation held back at its second is not
    // made up for later.
    EXPECT_EQ(s.run(70), keyPending ? -1 : 0) << keyPending;
    EXPECT_EQ(s.dir.read("doit.bat").empty(), keyPending);
  }
}

// The schedule is read once, at the first tick; a later change waits for
// the next run.
TEST(Schedule, TheFileIsReadAtTheFirstTickAndNeverAgain) {
  ShellRun s(1993, 3, 7, 8, 29, 50);
  s.writeMenu(threeOptions());
  s.dir.write("macro.men", testkit::macroFile({"2"}));
  // Creating the shell doesn't load the schedule; the first tick does, even with no file there.
  EXPECT_FALSE(s.shell().schedule.ScheduleLoaded);
  s.host.at(0.5).call([&](platform::VirtualPc&) { EXPECT_TRUE(s.shell().schedule.ScheduleLoaded); });
  // The file appears eight seconds before its operation is due, and the run goes well past that
  // minute. An operation that fired would have launched option 2.
  s.host.at(2).call([&](platform::VirtualPc&) { s.dir.write("auto.men", kDailyAt0830); });
  EXPECT_EQ(s.run(70), -1);
  EXPECT_EQ(s.dir.read("doit.bat"), "");
}

}  // namespace

// The date and time entry (Alt-D, a click on row 24): the window, the two
// fields, how the edited texts become the date and time DOS is given, and
// the notice when a value is not set. Only the sim host's clock is set.
#include <gtest/gtest.h>

#include "param_file.h"
#include "shell_run.h"

using testkit::paramFile;
using testkit::ShellRun;
using testkit::kAltD;

namespace {

// The heading is part of the window's top frame, so it is there only while the entry is open.
bool entryShown(const ShellRun& s) { return s.row(11, 30, 23) == "( Date and Time Entry )"; }
// The notice's left corner is in column 18, the entry's in column 13, so the one is not taken for
// the other.
bool noticeShown(const ShellRun& s) { return s.row(11, 18, 1) == "\xC9" && s.row(12, 20, 4) == "The "; }

void oneOption(ShellRun& s) { s.writeMenu({{"One", {"echo one"}, "First", ""}}); }

struct Clock { int year, month, day, hour, minute; };

// Opens the entry at 1 s, types `date` into the date field, ends it with
// `dateExit`, then types `time` and ends that with `timeExit` (when given).
// Returns the date and time the machine has afterwards.
Clock enter(ShellRun& s, const std::string& date, const platform::KeyStroke& dateExit, const std::string& time = "",
            std::optional<platform::KeyStroke> timeExit = platform::strokeForCharacter('\r')) {
  // The keys have fixed times: open at 1, date at 1.5, time at 2, clock read at 2.5. A test that
  // wants something in between must queue it before calling enter(), because the run takes place
  // in here.
  s.host.at(1).key(kAltD);
  s.host.at(1.5).type(date).key(dateExit);
  // With no timeExit nothing is typed for the time. This is for a date field left with Esc, after
  // which the keys would go to the menu.
  if (timeExit) s.host.at(2).type(time).key(*timeExit);
  // The callback fills this in during run(). If it were never reached, the zeros would fail the
  // callers' checks.
  Clock after{};
  s.host.at(2.5).call([&](platform::VirtualPc& pc) {
    const platform::DosDate d = pc.dos().date();
    const platform::DosTime t = pc.dos().time();
    after = {d.year, d.month, d.day, t.hour, t.minute};
  });
  s.run();
  return after;
}

const platform::KeyStroke kEnter = platform::strokeForCharacter('\r');

TEST(DateTimeEntry, TheWindowShowsTodayInTheUsersFormatAndTheTime) {
  ShellRun s(1992, 12, 20, 9, 15, 0);
  oneOption(s);
  s.dir.write("param.men", paramFile({{7, "DD.MM.YYYY"}}));
  s.host.at(1).key(kAltD);
  s.host.at(1.5).call([&](platform::VirtualPc& pc) {
    ASSERT_TRUE(entryShown(s)) << s.dump();
    // The machine started at 09:15:00 and the entry was opened one second later.
    EXPECT_EQ(s.row(13, 22, 34), "Date: 20.12.1992    Time: 09:15:01");
    EXPECT_EQ(s.row(11, 13, 1), "\xC9");
    EXPECT_EQ(s.row(15, 69, 1), "\xBC");
    const uint8_t entry = s.shell().colours.attribute(shell::DateEntryColours);
    EXPECT_EQ(s.attr(11, 30), entry);
    EXPECT_EQ(s.attr(13, 22), entry);
    for (int row = 12; row <= 15; ++row) EXPECT_EQ(s.attr(row, 71), 0x00) << row;
    EXPECT_EQ(s.attr(16, 15), 0x00);
    EXPECT_EQ(s.attr(16, 71), 0x00);
    // The shadow begins one row below the top of the window, so row 11 has none.
    EXPECT_NE(s.attr(11, 70), 0x00);
    // The cursor stands visible on the date field's first digit.
    EXPECT_FALSE(pc.video().cursorShape().hidden());
    EXPECT_EQ(pc.video().cursorRow() + 1, 13);
    // "Date: " takes columns 22-27, so the first digit is in 28.
    EXPECT_EQ(pc.video().cursorCol() + 1, 28);
  });
  s.host.at(2).press(platform::scan::Esc);
  s.host.at(2.5).call([&](platform::VirtualPc& pc) {
    EXPECT_FALSE(entryShown(s));
    EXPECT_TRUE(pc.video().cursorShape().hidden());
  });
  EXPECT_EQ(s.run(), -1);
}

TEST(DateTimeEntry, TheFormatDecidesWhichNumberIsTheMonth) {
  // Every case means 5 November 2024. Both 05 and 11 can be a month, so a wrong order would still
  // be a valid date and show up as day and month exchanged. Only digits are typed; the separators
  // stay in place.
  const struct { const char* format; const char* typed; int month, day; } cases[] = {
      {"DD.MM.YYYY", "05112024", 11, 5},
      {"DD/MM/YYYY", "05112024", 11, 5},
      {"DD MM YYYY", "05112024", 11, 5},
      {"MM/DD/YYYY", "11052024", 11, 5},
      {"Default", "11052024", 11, 5},
      // Shown as mm-dd-yyyy, so read month first although it starts with D.
      {"DD-MM-YYYY", "11052024", 11, 5},
  };
  for (const auto& c : cases) {
    ShellRun s;
    oneOption(s);
    s.dir.write("param.men", paramFile({{7, c.format}}));
    const Clock after = enter(s, c.typed, kEnter);
    EXPECT_EQ(after.year, 2024) << c.format;
    EXPECT_EQ(after.month, c.month) << c.format;
    EXPECT_EQ(after.day, c.day) << c.format;
  }
}

TEST(DateTimeEntry, TheYearsCenturyComesFromItsFirstTwoDigits) {
  // The last two digits are kept and the century is chosen from the first two: 19 gives 1900 and
  // 20 gives 2000. A 21 gives 2000 as well, so 2100 is set as 2000.
  const struct { const char* typed; int year; } cases[] = {
      {"01011999", 1999}, {"01012099", 2099}, {"01012100", 2000}, {"01011985", 1985},
      {"01011900", 1993},  // 1900 is before the years DOS accepts: the date stays
  };
  for (const auto& c : cases) {
    ShellRun s(1993, 3, 7, 12, 0, 0);
    oneOption(s);
    const Clock after = enter(s, c.typed, kEnter);
    EXPECT_EQ(after.year, c.year) << c.typed;
  }
}

TEST(DateTimeEntry, UpMovesToTheTimeAndF1SetsBoth) {
  ShellRun s(1993, 3, 7, 12, 0, 0);
  oneOption(s);
  // Up leaves the date field and F1 the time field as Enter would, with both values kept.
  const Clock after = enter(s, "11052024", {platform::scan::Up, 0, 0}, "083015", platform::KeyStroke{platform::scan::F1, 0, 0});
  EXPECT_EQ(after.year, 2024);
  EXPECT_EQ(after.month, 11);
  EXPECT_EQ(after.day, 5);
  EXPECT_EQ(after.hour, 8);
  EXPECT_EQ(after.minute, 30);
}

TEST(DateTimeEntry, EscInEitherFieldSetsNothing) {
  const platform::KeyStroke esc{platform::scan::Esc, 0, 0};
  for (bool inTime : {false, true}) {
    ShellRun s(1993, 3, 7, 12, 0, 0);
    oneOption(s);
    std::vector<std::string> before;
    // The screen is copied at 0.9 seconds, just before the entry opens, to show afterwards that
    // rows 1-23 were restored.
    s.host.at(0.9).call([&](platform::VirtualPc& pc) { before = testkit::screenLines(pc.video()); });
    // In the second round the date was already ended with Enter when Esc came in the time field.
    // It must be dropped too, so nothing may be set before both fields are done.
    const Clock after = inTime ? enter(s, "11052024", kEnter, "0830", esc) : enter(s, "1105", esc, "", std::nullopt);
    EXPECT_EQ(after.year, 1993) << inTime;
    EXPECT_EQ(after.month, 3) << inTime;
    EXPECT_EQ(after.hour, 12) << inTime;
    EXPECT_FALSE(entryShown(s));
    for (int r = 1; r <= 23; ++r) EXPECT_EQ(testkit::rowText(s.video(), r), before[r - 1]) << r;
  }
}

TEST(DateTimeEntry, ABlankInADigitPositionLeavesThatValueAndTellsWhy) {
  {
    ShellRun s(1993, 3, 7, 12, 0, 0);
    oneOption(s);
    s.host.at(2.2).call([&](platform::VirtualPc&) {
      ASSERT_TRUE(noticeShown(s)) << s.dump();
      EXPECT_EQ(s.row(12, 20, 40), "The date was not set: a digit is missing");
      EXPECT_EQ(s.row(13, 20, 31), "Please hit -Enter- to continue.");
    });
    // A key other than Enter closes the notice as well. It must come after the check at 2.2 and
    // before the end of the run.
    s.host.at(2.4).type("x");
    const Clock after = enter(s, "1 052024", kEnter, "0830", kEnter);
    EXPECT_EQ(after.year, 1993);
    EXPECT_EQ(after.hour, 8) << "the time is still set";
    EXPECT_EQ(after.minute, 30);
    EXPECT_FALSE(noticeShown(s));
  }
  ShellRun s(1993, 3, 7, 12, 0, 0);
  oneOption(s);
  // The blank takes the place of the first minute digit. No key follows, so the notice is still on
  // the screen after the run.
  const Clock after = enter(s, "11052024", kEnter, "08 3", kEnter);
  EXPECT_EQ(after.year, 2024) << "the date is still set";
  EXPECT_EQ(after.hour, 12);
  EXPECT_EQ(s.row(12, 20, 40), "The time was not set: a digit is missing");
}

TEST(DateTimeEntry, InvalidValuesAreNamedAndTheRowShowsWhatDosKept) {
  ShellRun s(1993, 3, 7, 12, 0, 0);
  oneOption(s);
  const Clock after = enter(s, "02302024", kEnter, "2500", kEnter);
  EXPECT_EQ(after.year, 1993);
  ASSERT_TRUE(noticeShown(s)) << s.dump();
  EXPECT_EQ(s.row(12, 20, 39), "The date was not set: not a valid date.");
  EXPECT_EQ(s.row(13, 20, 39), "The time was not set: not a valid time.");
  // Each refused value has a row of its own, so with two of them the prompt stands on row 14
  // instead of 13.
  EXPECT_EQ(s.row(14, 20, 31), "Please hit -Enter- to continue.");
  EXPECT_EQ(s.row(24, 10, 16), "Date: 03/07/1993");
}

TEST(DateTimeEntry, AHostThatMayNotSetTheClockIsNamed) {
  ShellRun s(1993, 3, 7, 12, 0, 0);
  oneOption(s);
  s.host.refuseClockChanges = true;
  // Both values are valid, so the host's refusal is the only reason left, and the notice must tell
  // it apart from a wrong value.
  enter(s, "11052024", kEnter, "0830", kEnter);
  EXPECT_EQ(s.row(12, 20, 36), "The date was not set: not permitted.");
  EXPECT_EQ(s.row(13, 20, 36), "The time was not set: not permitted.");
}

TEST(DateTimeEntry, TheStatusLineShowsTheNewDateUnlessTheClockIsHidden) {
  for (const char* showClock : {"Yes", "No"}) {
    ShellRun s(1993, 3, 7, 12, 0, 0);
    oneOption(s);
    s.dir.write("param.men", paramFile({{6, showClock}}));
    enter(s, "11052024", kEnter, "0830", kEnter);
    if (std::string(showClock) == "Yes") {
      EXPECT_EQ(s.row(24, 10, 16), "Date: 11/05/2024");
      // The status line shows the hour with a blank instead of a leading zero, unlike the entry
      // window.
      EXPECT_EQ(s.row(24, 60, 11), "Time:  8:30");
    } else {
      EXPECT_EQ(s.row(24, 10, 16).find("Date"), std::string::npos) << s.row(24);
      // The date's value would begin at column 16, after "Date: ", so this finds a date drawn
      // without its label.
      EXPECT_EQ(s.row(24, 16, 10).find("2024"), std::string::npos) << s.row(24);
    }
  }
}

TEST(DateTimeEntry, AClickOnRow24OpensTheEntry) {
  ShellRun s;
  oneOption(s);
  // Column 3 lies left of the date, which starts at column 10, so the click need not hit the text.
  s.host.at(1).click(24, 3);
  s.host.at(1.5).call([&](platform::VirtualPc&) { EXPECT_TRUE(entryShown(s)) << s.dump(); });
  EXPECT_EQ(s.run(), -1);
}

}  // namespace

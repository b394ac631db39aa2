// The back-off of a locked session's password gates: refusals in a row are
// counted per gate in refused.men, which the sessions of one user share,
// and from the third on each keeps "Access Denied." up longer, doubling to
// 30 s. Every wait is measured on the sim host's clock.
#include <gtest/gtest.h>

#include <filesystem>

#include "options/refusal_count.h"
#include "shell_run.h"

using testkit::crlfSplit;
using testkit::ReadOnly;
using testkit::ShellRun;
using testkit::TempDir;

namespace {

constexpr double kShown = 12 / 18.2;  // "Access Denied." at the least
const std::string kAdmin = "MENU.MNU option 1";

bool menuShown(const ShellRun& s) { return s.row(2, 35, 12) == "Porticor 4.7"; }
bool accessDenied(const ShellRun& s) { return s.row(14, 35, 14) == "Access Denied."; }
bool gateShown(const ShellRun& s) { return s.row(11, 34, 18) == "( Password Time! )"; }

// How long each showing of "Access Denied." lasted, to a twentieth of a
// second: the screen is looked at that often up to `until` seconds.
class DeniedWatch {
 public:
  DeniedWatch(ShellRun& s, double until) {
    for (int i = 0; i * kStep < until; ++i)
      s.host.at(i * kStep).call([this, &s](platform::VirtualPc&) { sample(accessDenied(s)); });
  }
  const std::vector<double>& spans() const { return spans_; }

 private:
  void sample(bool denied) {
    if (denied && !was_) spans_.push_back(0);
    if (denied) spans_.back() += kStep;
    was_ = denied;
  }
  static constexpr double kStep = 0.05;
  bool was_ = false;
  std::vector<double> spans_;
};

// Option 1 has a password of its own; the others are gates of their own:
// option 2's own password, a sub-option's and the general one.
void writeGatedMenu(ShellRun& s) {
  s.writeMenu({{"+Admin", {"echo admin"}, "", "secret"},
               {"+Other", {"echo other"}, "", "known"},
               {"-Tools", {}, "", ""},
               {"+General", {"echo general"}, "", ""}},
              {{"-Tools", "+Payroll", {"echo payroll"}, "", "pay"}});
  s.dir.write("psw.men", testkit::passwordFile("general"));
}

void lockSession(ShellRun& s) {
  s.shell().state.Kiosk = true;
  s.shell().state.SystemLog = true;
}

std::string refusalLine(long count, const std::string& gate) { return std::to_string(count) + " 0 " + gate + "\r\n"; }

// Wrong passwords at a "+" option, one try every four seconds: the first two
// refusals show "Access Denied." for the usual 12 ticks, the third for a
// second more, the fourth two seconds more, and so on.
TEST(BackOff, RefusedPasswordsInARowWaitLongerAndLonger) {
  ShellRun s;
  writeGatedMenu(s);
  lockSession(s);
  DeniedWatch watch(s, 26);
  const double tries[] = {1, 5, 9, 14, 20};
  for (double at : tries) s.host.at(at).type("1").after(0.3).type("guess\r");
  // Keys typed while the gate waits are dropped: this "1" opens nothing.
  s.host.at(21.5).type("1");
  s.host.at(25.5).call([&](platform::VirtualPc&) { EXPECT_TRUE(menuShown(s)) << s.dump(); });
  EXPECT_EQ(s.run(), -1);
  const double extra[] = {0, 0, 1, 2, 4};
  ASSERT_EQ(watch.spans().size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(watch.spans()[i], kShown + extra[i], 0.15) << "try " << i + 1;
  EXPECT_EQ(shell::readRefusals(s.dir.read("refused.men")).at(kAdmin).count, 5);
}

// The next refusal after a count found in refused.men: the long tail stays
// at 30 s whatever the count, and outside a locked session nothing waits.
TEST(BackOff, TheWaitDoublesUpToThirtySecondsAndOnlyInALockedSession) {
  struct Case {
    const char* name;
    bool kiosk;
    std::string count;  // refused.men before the try; "" for none
    double extra;
  };
  const Case cases[] = {
      {"first", true, "", 0},
      {"second", true, refusalLine(1, kAdmin), 0},
      {"third", true, refusalLine(2, kAdmin), 1},
      {"fourth", true, refusalLine(3, kAdmin), 2},
      {"seventh", true, refusalLine(6, kAdmin), 16},
      {"eighth", true, refusalLine(7, kAdmin), 30},
      {"the forty-first", true, refusalLine(40, kAdmin), 30},
      {"past any number", true, "99999999999999999999999 0 " + kAdmin + "\r\n", 30},
      {"another gate's count", true, refusalLine(7, "psw.men"), 0},
      {"a line of the old form", true, "7\r\n", 0},
      {"not locked", false, refusalLine(7, kAdmin), 0},
  };
  for (const Case& c : cases) {
    ShellRun s;
    writeGatedMenu(s);
    if (!c.count.empty()) s.dir.write("refused.men", c.count);
    s.shell().state.Kiosk = c.kiosk;
    DeniedWatch watch(s, 35);
    s.host.at(1).type("1").after(0.3).type("guess\r");
    EXPECT_EQ(s.run(), -1);
    ASSERT_EQ(watch.spans().size(), 1u) << c.name;
    EXPECT_NEAR(watch.spans()[0], kShown + c.extra, 0.15) << c.name;
    if (!c.kiosk) {
      EXPECT_EQ(s.dir.read("refused.men"), c.count) << c.name;
    }
  }
}

// The shared layout of a kiosk: a read-only menu directory and a state
// directory of the user's own, where the count outlives the run. Two wrong
// guesses at option 1, then another gate's password, which the user may
// know, launches its option; the next run's guess at option 1 is still the
// third in a row.
TEST(BackOff, AnotherGatesPasswordLeavesTheCountAndItOutlivesTheRun) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;  // one every half second
    std::string gate;
  };
  const Case cases[] = {
      {"an option's own", {"2", "known\r"}, "MENU.MNU option 2"},
      {"a sub-option's own", {"3", "p", "pay\r"}, "MENU.MN2 record 1"},
      {"the general one", {"4", "general\r"}, "psw.men"},
  };
  for (const Case& c : cases) {
    TempDir state;
    {
      ShellRun s;
      writeGatedMenu(s);
      // Refused once earlier: the right password clears it.
      state.write("refused.men", refusalLine(1, c.gate));
      ReadOnly shared(s.dir.path());
      s.useStateDirectory(state.path());
      lockSession(s);
      s.host.at(1).type("1").after(0.3).type("guess\r");
      s.host.at(3).type("1").after(0.3).type("guess\r");
      s.host.at(5);
      for (const std::string& k : c.keys) s.host.after(0.5).type(k);
      EXPECT_EQ(s.run(), 0) << c.name;
      EXPECT_EQ(crlfSplit(state.read("doit.bat")).size(), 2u) << c.name;
      EXPECT_FALSE(s.dir.exists("refused.men")) << c.name << ": the count lives in the state directory";
      const shell::RefusalTable counted = shell::readRefusals(state.read("refused.men"));
      EXPECT_EQ(counted.count(c.gate), 0u) << c.name;
      EXPECT_EQ(counted.at(kAdmin).count, 2) << c.name;
    }
    ShellRun next;
    writeGatedMenu(next);
    ReadOnly shared(next.dir.path());
    next.useStateDirectory(state.path());
    lockSession(next);
    DeniedWatch watch(next, 4);
    next.host.at(1).type("1").after(0.3).type("guess\r");
    EXPECT_EQ(next.run(), -1);
    ASSERT_EQ(watch.spans().size(), 1u) << c.name;
    EXPECT_NEAR(watch.spans()[0], kShown + 1, 0.15) << c.name;
  }
}

TEST(BackOff, TheRightPasswordClearsOnlyItsOwnGate) {
  ShellRun s;
  writeGatedMenu(s);
  s.dir.write("refused.men", refusalLine(3, kAdmin) + refusalLine(5, "psw.men"));
  lockSession(s);
  s.host.at(1).type("1").after(0.3).type("secret\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(crlfSplit(s.dir.read("doit.bat")).at(1), "echo admin");
  EXPECT_EQ(s.dir.read("refused.men"), refusalLine(5, "psw.men"));
}

// Two sessions of one user at the same time: the second run starts on the
// same clock while the first waits out its seventh refusal (16 s). The right
// password typed in the second is compared only when that wait is over, so
// that many sessions guess no faster than one.
TEST(BackOff, EverySessionHonoursTheWaitOfTheSharedCount) {
  TempDir state;
  {
    ShellRun first;
    writeGatedMenu(first);
    state.write("refused.men", refusalLine(6, kAdmin));
    first.useStateDirectory(state.path());
    lockSession(first);
    first.host.at(1).type("1").after(0.3).type("guess\r");
    EXPECT_EQ(first.run(), -1);  // ends within the wait
  }
  ShellRun second;
  writeGatedMenu(second);
  second.useStateDirectory(state.path());
  lockSession(second);
  second.host.at(2).type("1").after(0.3).type("secret\r");
  second.host.at(17.5).call([&](platform::VirtualPc&) { EXPECT_TRUE(gateShown(second)) << second.dump(); });
  EXPECT_EQ(second.run(), 0);
  EXPECT_GT(second.host.elapsed(), 1 + kShown + 16);
  EXPECT_EQ(crlfSplit(state.read("doit.bat")).at(1), "echo admin");
  EXPECT_EQ(shell::readRefusals(state.read("refused.men")).count(kAdmin), 0u);
}

// The run keeps its count in memory too: refused.men removed under it
// starts nothing afresh.
TEST(BackOff, TheCountOfTheRunHoldsWhenTheFileGoes) {
  ShellRun s;
  writeGatedMenu(s);
  s.dir.write("refused.men", refusalLine(2, kAdmin));
  lockSession(s);
  DeniedWatch watch(s, 9);
  s.host.at(1).type("1").after(0.3).type("guess\r");
  s.host.at(4).call([&](platform::VirtualPc&) { std::filesystem::remove(s.dir.file("refused.men")); });
  s.host.at(5).type("1").after(0.3).type("guess\r");
  EXPECT_EQ(s.run(), -1);
  ASSERT_EQ(watch.spans().size(), 2u);
  EXPECT_NEAR(watch.spans()[0], kShown + 1, 0.15);
  EXPECT_NEAR(watch.spans()[1], kShown + 2, 0.15);
}

// The count is written to a new file renamed into place: a link put where
// it was (to /dev/full, which takes no write) is replaced, not written
// through, and the count is kept.
TEST(BackOff, ALinkInPlaceOfTheCountIsReplacedByTheCount) {
  ShellRun s;
  writeGatedMenu(s);
  std::filesystem::create_symlink("/dev/full", s.dir.file("refused.men"));
  lockSession(s);
  s.host.at(1).type("1").after(0.3).type("guess\r");
  EXPECT_EQ(s.run(), -1);
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(s.dir.file("refused.men"))));
  EXPECT_EQ(shell::readRefusals(s.dir.read("refused.men")).at(kAdmin).count, 1);
  EXPECT_EQ(s.host.systemLogLines().size(), 1u) << "the refusal alone is logged";
}

// A count that cannot be kept fails closed: the first refusal already waits
// as long as after many, and the system log says why.
TEST(BackOff, ACountThatCannotBeWrittenWaitsThirtySecondsAndIsLogged) {
  struct Case {
    const char* name;
    std::function<void(ShellRun&)> breakIt;
  };
  const Case cases[] = {
      {"a full disk",
       [](ShellRun& s) { s.host.failFileOp(platform::FileOp::Rename, "refused.men", platform::doserr::DiskFull, 9); }},
      {"refused.men a directory",
       [](ShellRun& s) { std::filesystem::create_directory(s.dir.file("refused.men")); }},
      {"no lock", [](ShellRun& s) {
         s.host.failFileOp(platform::FileOp::Open, "refused.lck", platform::doserr::AccessDenied, 9);
       }},
  };
  for (const Case& c : cases) {
    ShellRun s;
    writeGatedMenu(s);
    c.breakIt(s);
    lockSession(s);
    DeniedWatch watch(s, 34);
    s.host.at(1).type("1").after(0.3).type("guess\r");
    EXPECT_EQ(s.run(), -1);
    ASSERT_EQ(watch.spans().size(), 1u) << c.name;
    EXPECT_NEAR(watch.spans()[0], kShown + 30, 0.15) << c.name;
    bool logged = false;
    for (const auto& line : s.host.systemLogLines())
      logged |= line.event == "refusal count cannot be written: waiting 30 s after each refusal menu=MENU";
    EXPECT_TRUE(logged) << c.name;
  }
}

}  // namespace

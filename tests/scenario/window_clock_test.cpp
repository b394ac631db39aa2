// The status line's clock while a window is open: it runs on under the views
// and the statistics, and stands still under the windows that read a line
// (the password gate, the file viewer). The idle count goes with the clock,
// and the key that closes the window starts it again.
#include <gtest/gtest.h>

#include "shell_run.h"

using testkit::MenuOption;
using testkit::ShellRun;

namespace {

TEST(WindowClock, TheClockRunsOrStandsStillWhileAWindowIsOpen) {
  struct Case {
    const char* window;
    std::vector<MenuOption> menu;
    platform::KeyStroke opening;  // pressed at 1.5 s
    int titleRow, titleCol;
    std::string title;  // shown while the window is open
    bool clockRuns;
  };
  const std::vector<MenuOption> three = {{"One", {"echo one"}, "", ""}, {"Two", {"echo two"}, "", ""},
                                         {"Three", {"echo three"}, "", ""}};
  const platform::KeyStroke one = platform::strokeForCharacter('1');
  const Case cases[] = {
      {"the macro view", three, testkit::kAltM, 7, 29, "( Macro Key Definitions! )", true},
      {"the schedule view", three, testkit::kAltA, 7, 30, "( Scheduled Operations! )", true},
      {"the statistics", three, testkit::kAltS, 8, 31, "( System Statistics! )", true},
      {"the password gate", {{"+Own", {"run it"}, "", "Secret"}}, one, 11, 34, "( Password Time! )", false},
      {"the file viewer", {{"View", {"%notes.txt"}, "Shows a file", ""}}, one, 21, 17,
       "( Push Alt-S to change the size of this window. )", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    ShellRun s(1993, 3, 7, 12, 0, 0);
    s.writeMenu(c.menu);
    s.dir.write("notes.txt", "text\r\n");
    auto shown = [&] { return s.row(c.titleRow, c.titleCol, static_cast<int>(c.title.size())) == c.title; };
    auto clock = [&] { return s.row(24, 66, 8); };
    s.host.at(1.5).key(c.opening);
    s.host.at(2.5).call([&](platform::VirtualPc&) {
      EXPECT_TRUE(shown()) << s.dump();
      EXPECT_EQ(clock(), c.clockRuns ? "12:00:02" : "12:00:01");
    });
    s.host.at(6.5).call([&](platform::VirtualPc&) {
      EXPECT_TRUE(shown());
      EXPECT_EQ(clock(), c.clockRuns ? "12:00:06" : "12:00:01");
      EXPECT_EQ(s.shell().loop.IdleSeconds, c.clockRuns ? 6 : 0);
    });
    s.host.at(7.2).press(platform::scan::Esc);
    // The key resets the count; the menu's first look at a clock that stood
    // still counts the second it finds gone by.
    s.host.at(7.5).call([&](platform::VirtualPc&) {
      EXPECT_FALSE(shown());
      EXPECT_EQ(s.shell().loop.IdleSeconds, c.clockRuns ? 0 : 1);
    });
    s.host.at(8.5).call([&](platform::VirtualPc&) {
      EXPECT_EQ(s.row(2, 35, 12), "Porticor 4.7");
      EXPECT_EQ(clock(), "12:00:08");
      EXPECT_EQ(s.shell().loop.IdleSeconds, c.clockRuns ? 1 : 2);
    });
    EXPECT_EQ(s.run(), -1) << "the closing key reached the menu";
  }
}

}  // namespace

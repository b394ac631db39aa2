// The mouse wheel: three lines a notch in the file viewer, one item in the
// file picker's list, as Up and Down; the menu takes no notice of it.
#include <gtest/gtest.h>

#include "shell_run.h"

using testkit::crlfSplit;
using testkit::ShellRun;

namespace {

// Scripts wheel notches, keys and screen checks at set seconds of the simulated clock, then plays
// them back in `run()`, whose result is 0 when an option launched and -1 when none did. The
// generated lines carry their own numbers, so the viewer's top row tells how far it has scrolled.
// For the picker and the menu, the command left in doit.bat shows which item was highlighted.
std::string numberedLines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

TEST(MouseWheel, ANotchScrollsTheViewerThreeLines) {
  struct Step { int notches; const char* top; };
  const Step steps[] = {{+1, "line 4 "}, {+2, "line 10 "}, {-1, "line 7 "}, {-5, "line 1 "}, {-1, "line 1 "}};
  ShellRun s;
  s.writeMenu({{"View", {"%forty.txt"}, "", ""}});
  s.dir.write("forty.txt", numberedLines(40));
  s.host.at(1).type("1");
  double t = 1.5;
  for (const Step& step : steps) {
    s.host.at(t).mouseTo(12, 40).wheel(step.notches);
    s.host.at(t + 0.3).call([&s, step](platform::VirtualPc&) {
      EXPECT_EQ(s.row(7, 9, 8).substr(0, std::string(step.top).size()), step.top)
          << step.notches << " notches\n" << s.dump();
    });
    t += 0.5;
  }
  EXPECT_EQ(s.run(), -1);
}

TEST(MouseWheel, ANotchMovesThePickersHighlightOneItem) {
  ShellRun s;
  s.writeMenu({{"Type", {"*type"}, "", ""}});
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) s.dir.write(name, "x");
  s.host.at(1).type("1");
  s.host.at(1.5).key(testkit::kAltF);
  s.host.at(2).key(testkit::kCtrlEnd).type("*.txt\r");
  s.host.at(2.5).wheel(+1);
  s.host.at(2.8).wheel(+1);
  // From a.txt the three notches give b.txt, c.txt and b.txt again.
  s.host.at(3.1).wheel(-1);
  s.host.at(3.5).call([&](platform::VirtualPc& pc) {
    EXPECT_EQ(pc.video().cursorRow() + 1, 9) << "on b.txt\n" << s.dump();
  });
  s.host.at(4).type("\r");
  s.host.at(4.5).type("\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(crlfSplit(s.dir.read("doit.bat")).at(1), "type 'b.txt'");
}

TEST(MouseWheel, TheMenuTakesNoNoticeOfIt) {
  ShellRun s;
  s.writeMenu({{"First", {"run first"}, "", ""}, {"Second", {"run second"}, "", ""}});
  s.host.at(1).wheel(+1);
  // Had the notch acted as Down, Enter would launch "Second".
  s.host.at(1.5).type("\r");
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(crlfSplit(s.dir.read("doit.bat")).at(1), "run first");
}

}  // namespace

// Pacing: one pattern of 3,600 lines takes about half a second, presented at
// the refresh rate; and the virtual display over a fake screen.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include "pacing.h"
#include "program.h"
#include "screen_display.h"

namespace chromix {
namespace {

using Clock = Pacer::Clock;
using std::chrono::duration;
using std::chrono::milliseconds;

// Frames and their deadlines over one pattern at a refresh rate.
struct PatternRun {
  int frames = 0;
  std::set<int> linesPerFrame;
  double seconds = 0;
};

PatternRun pattern(double hz) {
  Pacer pacer;
  const Clock::time_point start{};
  pacer.start(hz, start);
  PatternRun run;
  int inFrame = 0;
  for (int n = 0; n < LinesPerPattern; ++n) {
    ++inFrame;
    if (pacer.lineDrawn()) {
      ++run.frames;
      run.linesPerFrame.insert(inFrame);
      inFrame = 0;
      const Clock::time_point shown = pacer.deadline();  // as if the wait ended on time
      run.seconds = duration<double>(shown - start).count();
      pacer.frameShown(shown);
    }
  }
  return run;
}

// A rate the display does not tell (0) or cannot have is taken for 60 Hz.
TEST(ChromixPacing, APatternTakesHalfASecondInEqualFrames) {
  struct Case { double hz; int frames; int lines; double seconds; };
  // At 75 Hz the last 48 lines wait for a frame of the next pattern.
  for (const Case c : {Case{60, 30, 120, 0.5}, Case{50, 25, 144, 0.5}, Case{75, 37, 96, 37 / 75.0},
                       Case{0, 30, 120, 0.5}, Case{5000, 30, 120, 0.5}}) {
    const PatternRun run = pattern(c.hz);
    EXPECT_EQ(run.frames, c.frames) << c.hz;
    EXPECT_EQ(run.linesPerFrame, std::set<int>{c.lines}) << c.hz;
    EXPECT_NEAR(run.seconds, c.seconds, 0.001) << c.hz;
  }
}

// Rates that do not divide the lines evenly: 120.12 and 50 lines a frame.
TEST(ChromixPacing, OtherRatesKeepTheSameSpeed) {
  struct Case { double hz; int fewest, most; };
  for (const Case c : {Case{59.94, 120, 121}, Case{144, 50, 50}}) {
    const PatternRun run = pattern(c.hz);
    EXPECT_NEAR(run.seconds, 0.5, 1.0 / c.hz) << c.hz;
    EXPECT_EQ(*run.linesPerFrame.begin(), c.fewest) << c.hz;
    EXPECT_EQ(*run.linesPerFrame.rbegin(), c.most) << c.hz;
  }
}

TEST(ChromixPacing, FallingBehindRestartsTheDeadlines) {
  Pacer pacer;
  const Clock::time_point start{};
  pacer.start(60, start);
  const auto late = start + milliseconds(500);
  while (!pacer.lineDrawn()) {
  }
  pacer.frameShown(late);
  EXPECT_GT(pacer.deadline(), late);
  EXPECT_LE(pacer.deadline(), late + pacer.framePeriod());
}

TEST(ChromixPacing, AShortFrameBanksNoLines) {
  Pacer pacer;
  pacer.start(60, Clock::time_point{});
  for (int n = 0; n < 10; ++n) EXPECT_FALSE(pacer.lineDrawn());
  pacer.frameShown(pacer.deadline());  // the screen was cleared after 10 lines
  int lines = 0;
  do ++lines;
  while (!pacer.lineDrawn());
  EXPECT_EQ(lines, 120);
}

// A screen that only counts.
class FakePresenter : public Presenter {
 public:
  std::set<int> shows{12, 9, 1, 2};
  int opened = 0, presented = 0, closed = 0;
  int keyAtPresent = -1;
  bool key = false;
  std::vector<int> litAtPresent;

  bool supports(const Mode& mode) const override { return shows.count(mode.number) != 0; }
  bool open(const Mode&) override {
    ++opened;
    return true;
  }
  void present(const Framebuffer& frame, const Palette&, const FrameChanges&) override {
    ++presented;
    int lit = 0;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) lit += frame.at(x, y) != 0;
    litAtPresent.push_back(lit);
    if (presented == keyAtPresent) key = true;
  }
  void poll() override {}
  bool takeKey() override {
    const bool k = key;
    key = false;
    return k;
  }
  void close() override { ++closed; }
  double refreshRate() const override { return 60; }
};

TEST(ChromixScreenDisplay, WithoutAScreenEveryModeIsRefused) {
  ScreenDisplay display(nullptr);
  for (const Mode& m : {Mode12, Mode9, Mode1, Mode2}) EXPECT_FALSE(display.setMode(m));
  EXPECT_FALSE(display.readKey());
}

TEST(ChromixScreenDisplay, RefusesWhatTheScreenCannotShow) {
  FakePresenter screen;
  screen.shows = {1, 2};  // an 8-colour terminal
  ScreenDisplay display(&screen);
  Mode mode;
  ASSERT_TRUE(setModeWithFallback(display, mode));
  EXPECT_EQ(mode.number, 1);
  EXPECT_EQ(display.palette(), cgaPalette(0, 0));
  EXPECT_EQ(display.frame().width(), 320);
}

// The time a pattern takes is the pacer's, tested above on a clock of the
// test's own; here the display presents the frames the pacer asks for.
TEST(ChromixScreenDisplay, OnePatternIsPresentedInThirtyFramesAtTheRefreshRate) {
  FakePresenter screen;
  screen.keyAtPresent = 5;  // a key pressed early in the first pattern
  Random random;
  {
    ScreenDisplay display(&screen);
    EXPECT_EQ(runProgram(display, random), 0);
  }
  // One frame on setting the mode, then 30 frames of 120 lines.
  EXPECT_EQ(screen.presented, 31);
  EXPECT_EQ(screen.opened, 1);
  EXPECT_GE(screen.closed, 1);
  // The picture grows frame by frame.
  for (size_t n = 2; n < screen.litAtPresent.size(); ++n)
    EXPECT_GE(screen.litAtPresent[n], screen.litAtPresent[n - 1]);
}

TEST(ChromixScreenDisplay, TheFinishedPatternIsShownBeforeTheClear) {
  FakePresenter screen;
  ScreenDisplay display(&screen);
  ASSERT_TRUE(display.setMode(Mode12));
  const int before = screen.presented;
  display.line(0, 0, 639, 0, 3);
  display.clear();
  EXPECT_EQ(screen.presented, before + 1);
  EXPECT_EQ(screen.litAtPresent.back(), 640);
  display.clear();  // nothing new: no frame
  EXPECT_EQ(screen.presented, before + 1);
}

}  // namespace
}  // namespace chromix

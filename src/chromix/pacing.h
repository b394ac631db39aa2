#pragma once
// Pacing. The program's loop keeps no delay of its own; the virtual display instead draws at a period adapter's
// speed. Lines appear at a steady rate, so many a frame, and each frame is
// presented at the display's refresh rate.
#include <chrono>

#include "program.h"

namespace chromix {

// The one constant: how long one pattern of 3,600 lines takes to draw.
inline constexpr double SecondsPerPattern = 0.5;
inline constexpr double LinesPerSecond = LinesPerPattern / SecondsPerPattern;

// Counts the lines drawn and says when a frame is due and until when to wait.
// It works on whatever clock the caller gives it, so tests can drive it.
class Pacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts pacing at `now` for a display refreshing `refreshHz` times a
  // second (60 when it does not say).
  void start(double refreshHz, Clock::time_point now);

  double linesPerFrame() const { return linesPerFrame_; }
  Clock::duration framePeriod() const { return period_; }

  // Counts one line; true when the frame's share is used up, so the frame
  // must now be presented and `frameShown` called.
  bool lineDrawn();
  // Lines drawn since the last frame was shown.
  int linesInFrame() const { return linesInFrame_; }

  // The moment the frame being drawn is to be shown.
  Clock::time_point deadline() const { return deadline_; }
  // After the frame was presented and its deadline waited for: the next
  // frame gets its share of lines and its deadline. `now` is the clock after
  // the wait; when the display has fallen more than a frame behind (a slow
  // terminal), the deadlines restart from now rather than rush to catch up.
  void frameShown(Clock::time_point now);

 private:
  double linesPerFrame_ = LinesPerSecond / 60.0;
  Clock::duration period_{};
  double credit_ = 0;
  int linesInFrame_ = 0;
  Clock::time_point deadline_{};
};

}  // namespace chromix

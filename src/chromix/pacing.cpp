#include "pacing.h"

namespace chromix {

void Pacer::start(double refreshHz, Clock::time_point now) {
  if (!(refreshHz >= 1.0 && refreshHz <= 1000.0)) refreshHz = 60.0;
  linesPerFrame_ = LinesPerSecond / refreshHz;
  period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / refreshHz));
  credit_ = linesPerFrame_;
  linesInFrame_ = 0;
  deadline_ = now + period_;
}

bool Pacer::lineDrawn() {
  ++linesInFrame_;
  credit_ -= 1.0;
  return credit_ < 0.5;
}

void Pacer::frameShown(Clock::time_point now) {
  // A frame cut short (the screen is cleared) does not bank its unused
  // lines: the rate stays steady.
  credit_ = (credit_ < 0.5 ? credit_ : 0.0) + linesPerFrame_;
  linesInFrame_ = 0;
  deadline_ += period_;
  if (deadline_ + period_ < now) deadline_ = now + period_;
}

}  // namespace chromix

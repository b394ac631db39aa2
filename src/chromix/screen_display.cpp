/*
 * Draws into a framebuffer and hands it to a presenter one frame at a time. Drawing calls record
 * what they touched, and a frame ends by presenting, polling events and sleeping until the pacer's
 * deadline. A successful setMode() has to come first: it establishes that there is a presenter,
 * which show() and endFrame() use without a test.
 */
#include "screen_display.h"

#include <cerrno>
#include <cstdio>
#include <ctime>

namespace chromix {

bool FramebufferDisplay::setMode(const Mode& mode) {
  mode_ = mode;
  frame_.reset(mode.width, mode.height);
  palette_ = defaultPalette(mode);
  modeSet_ = true;
  return true;
}

bool FramebufferDisplay::selectPalette(int background, int palette) {
  if (!modeSet_ || mode_.colours != 4 || background < 0 || background > 15 || palette < 0 ||
      palette > 1)
    return false;
  palette_ = cgaPalette(background, palette);
  return true;
}

// ---------------------------------------------------------------------------

namespace {

// Sleeps until a moment of the steady clock.
void sleepUntil(Pacer::Clock::time_point when) {
  const auto since = when.time_since_epoch();
  const auto secs = std::chrono::duration_cast<std::chrono::seconds>(since);
  // Only the part below a second, as tv_nsec must stay under 1000000000: 12.5 s becomes 12 and
  // 500000000.
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since - secs);
  // An absolute time, so a sleep interrupted by a signal restarts with the same value and still
  // ends on time.
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(secs.count());
  ts.tv_nsec = static_cast<long>(nanos.count());
  // steady_clock is CLOCK_MONOTONIC with libstdc++.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
  }
}

}  // namespace

bool ScreenDisplay::setMode(const Mode& mode) {
  if (!presenter_ || !presenter_->supports(mode)) return false;
  // Opened before the framebuffer changes, so a failure leaves the old mode, picture and palette.
  if (!presenter_->open(mode)) return false;
  FramebufferDisplay::setMode(mode);
  pacer_.start(presenter_->refreshRate(), Pacer::Clock::now());
  changes_.everything();
  show();
  return true;
}

bool ScreenDisplay::selectPalette(int background, int palette) {
  if (!presenter_ || !FramebufferDisplay::selectPalette(background, palette)) return false;
  // No pixel changed, so none is recorded; the new palette travels with the frame.
  show();
  return true;
}

void ScreenDisplay::clear() {
  if (pacer_.linesInFrame() > 0) endFrame();
  frame_.clear();
  // The wiped picture is not shown here but with the next frame.
  changes_.everything();
}

void ScreenDisplay::line(int x1, int y1, int x2, int y2, int colour) {
  frame_.line(x1, y1, x2, y2, static_cast<uint8_t>(colour));
  changes_.line({x1, y1, x2, y2});
  if (pacer_.lineDrawn()) endFrame();
}

void ScreenDisplay::show() {
  presenter_->present(frame_, palette_, changes_);
  // Only after present(), which reads the changes.
  changes_.shown();
}

void ScreenDisplay::endFrame() {
  show();
  presenter_->poll();
  // Returns at once when the deadline has passed; the time taken next therefore includes any
  // lateness.
  sleepUntil(pacer_.deadline());
  pacer_.frameShown(Pacer::Clock::now());
}

bool ScreenDisplay::readKey() {
  if (!presenter_) return false;
  presenter_->poll();
  return presenter_->takeKey();
}

void ScreenDisplay::printLine(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void ScreenDisplay::close() {
  // The presenter is not deleted here and must outlive this object, whose destructor calls close()
  // again.
  if (presenter_) presenter_->close();
}

}  // namespace chromix

#pragma once
// The virtual display: the program's graphics services over an indexed
// framebuffer, paced (pacing.h) and presented where the user is, in a window
// or in the terminal, by a Presenter.
#include <memory>
#include <string_view>

#include "graphics.h"
#include "pacing.h"

namespace chromix {

// Where the framebuffer is shown.
class Presenter {
 public:
  virtual ~Presenter() = default;
  // Whether this screen can show a mode at all.
  virtual bool supports(const Mode& mode) const = 0;
  // Takes over the screen for a mode (again with another mode when the
  // program falls back); false when that fails.
  virtual bool open(const Mode& mode) = 0;
  // Shows the framebuffer's picture in the palette's colours; `changes`
  // says what changed since the last call.
  virtual void present(const Framebuffer& frame, const Palette& palette, const FrameChanges& changes) = 0;
  // Handles the screen's events between frames (key presses are kept).
  virtual void poll() = 0;
  // A key waiting: true, and it is consumed.
  virtual bool takeKey() = 0;
  // Gives the screen back as it was found. Safe to call more than once.
  virtual void close() = 0;
  // Frames a second.
  virtual double refreshRate() const = 0;
};

// A display that draws into its framebuffer only: no pacing, no screen.
// Accepts the modes its `accepts` filter allows (all by default).
class FramebufferDisplay : public Display {
 public:
  FramebufferDisplay() = default;
  bool setMode(const Mode& mode) override;
  bool selectPalette(int background, int palette) override;
  void clear() override { frame_.clear(); }
  void line(int x1, int y1, int x2, int y2, int colour) override {
    frame_.line(x1, y1, x2, y2, static_cast<uint8_t>(colour));
  }
  bool readKey() override { return false; }
  void printLine(std::string_view) override {}

  const Framebuffer& frame() const { return frame_; }
  const Palette& palette() const { return palette_; }
  const Mode& mode() const { return mode_; }

 protected:
  Framebuffer frame_;
  Palette palette_;
  Mode mode_;
  bool modeSet_ = false;
};

// The program's display: framebuffer + pacing + a presenter. With no
// presenter every mode is refused.
class ScreenDisplay : public FramebufferDisplay {
 public:
  explicit ScreenDisplay(Presenter* presenter) : presenter_(presenter) {}
  ~ScreenDisplay() override { close(); }

  bool setMode(const Mode& mode) override;
  bool selectPalette(int background, int palette) override;
  // Before wiping the screen the frame with the finished pattern is shown.
  void clear() override;
  void line(int x1, int y1, int x2, int y2, int colour) override;
  bool readKey() override;
  // Writes the text and a line end to standard output.
  void printLine(std::string_view text) override;

  // Gives the screen back.
  void close();

 private:
  void show();
  void endFrame();

  Presenter* presenter_;
  Pacer pacer_;
  FrameChanges changes_;
};

}  // namespace chromix

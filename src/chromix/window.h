#pragma once
// A full-screen SDL2 window as chromix's screen: the mode's picture scaled
// to fill a 4:3 area (so 640 x 350 and 640 x 200 look as they did on a 4:3
// monitor), black bars elsewhere, no pointer.
#include <cstdint>
#include <memory>

#include "screen_display.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace chromix {

// The largest 4:3 rectangle centred in an output of width x height.
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};
Rect pictureArea(int outputWidth, int outputHeight);

class WindowPresenter : public Presenter {
 public:
  // A presenter when a display server is reachable (DISPLAY or
  // WAYLAND_DISPLAY set and SDL's video starts), else null.
  static std::unique_ptr<WindowPresenter> create();
  ~WindowPresenter() override;

  bool supports(const Mode&) const override { return true; }
  bool open(const Mode& mode) override;
  void present(const Framebuffer& frame, const Palette& palette, const FrameChanges&) override;
  void poll() override;
  bool takeKey() override;
  void close() override;
  double refreshRate() const override { return refresh_; }

 private:
  WindowPresenter() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureWidth_ = 0, textureHeight_ = 0;
  double refresh_ = 60.0;
  bool keyPending_ = false;
  bool videoUp_ = false;
};

}  // namespace chromix

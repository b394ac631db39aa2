#include "window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace chromix {

Rect pictureArea(int outputWidth, int outputHeight) {
  Rect r;
  if (outputWidth <= 0 || outputHeight <= 0) return r;
  if (static_cast<int64_t>(outputWidth) * 3 >= static_cast<int64_t>(outputHeight) * 4) {
    r.h = outputHeight;
    r.w = static_cast<int>(static_cast<int64_t>(outputHeight) * 4 / 3);
  } else {
    r.w = outputWidth;
    r.h = static_cast<int>(static_cast<int64_t>(outputWidth) * 3 / 4);
  }
  r.x = (outputWidth - r.w) / 2;
  r.y = (outputHeight - r.h) / 2;
  return r;
}

namespace {

bool set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// Starts SDL's video on a display server only: with SDL_VIDEODRIVER unset,
// X11 when DISPLAY is set, then Wayland when WAYLAND_DISPLAY is set (never
// a console driver that would take over the screen of a text session).
bool startVideo() {
  if (set("SDL_VIDEODRIVER")) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  for (const char* driver : {"x11", "wayland"}) {
    if (!set(std::string_view(driver) == "x11" ? "DISPLAY" : "WAYLAND_DISPLAY")) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  }
  SDL_Quit();
  return false;
}

}  // namespace

std::unique_ptr<WindowPresenter> WindowPresenter::create() {
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) return nullptr;
  // SIGINT and SIGTERM end chromix with their default action (the display
  // server closes the window), so that the exit status tells the truth.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Stay on screen when another window takes the focus.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Whole pixels, no blur.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  if (!startVideo()) return nullptr;
  std::unique_ptr<WindowPresenter> p(new WindowPresenter);
  p->videoUp_ = true;
  return p;
}

WindowPresenter::~WindowPresenter() { close(); }

bool WindowPresenter::open(const Mode& mode) {
  if (!videoUp_) return false;
  if (!window_) {
    // Full screen on the desktop. The window is made the desktop's size at
    // its corner too, so it covers the screen even where no window manager
    // answers the full-screen request (a bare X server).
    SDL_DisplayMode desktop{};
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = mode.width, h = mode.height;
    SDL_Rect bounds;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && SDL_GetDisplayBounds(0, &bounds) == 0) {
      x = bounds.x;
      y = bounds.y;
      w = desktop.w;
      h = desktop.h;
    }
    window_ = SDL_CreateWindow("chromix", x, y, w, h, SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      SDL_DestroyWindow(window_);
      window_ = nullptr;
      return false;
    }
    SDL_ShowCursor(SDL_DISABLE);
    SDL_RaiseWindow(window_);
    SDL_DisplayMode dm;
    const int index = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &dm) == 0 && dm.refresh_rate > 0)
      refresh_ = dm.refresh_rate;
  }
  if (!texture_ || textureWidth_ != mode.width || textureHeight_ != mode.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 mode.width, mode.height);
    if (!texture_) return false;
    textureWidth_ = mode.width;
    textureHeight_ = mode.height;
  }
  return true;
}

void WindowPresenter::present(const Framebuffer& frame, const Palette& palette, const FrameChanges&) {
  if (!renderer_ || !texture_ || frame.width() != textureWidth_ || frame.height() != textureHeight_)
    return;
  uint32_t argb[256];
  for (int c = 0; c < 256; ++c) {
    const Rgb rgb = palette.rgb(c);
    argb[c] = 0xFF000000u | (uint32_t{rgb.r} << 16) | (uint32_t{rgb.g} << 8) | rgb.b;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
    for (int y = 0; y < frame.height(); ++y) {
      const uint8_t* src = frame.row(y);
      uint32_t* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch);
      for (int x = 0; x < frame.width(); ++x) dst[x] = argb[src[x]];
    }
    SDL_UnlockTexture(texture_);
  }
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const Rect area = pictureArea(ow, oh);
  const SDL_Rect dest{area.x, area.y, area.w, area.h};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
  SDL_RenderPresent(renderer_);
}

void WindowPresenter::poll() {
  if (!videoUp_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // A key in the window ends the program; so does closing it.
    if (event.type == SDL_KEYDOWN || event.type == SDL_QUIT) keyPending_ = true;
  }
}

bool WindowPresenter::takeKey() {
  poll();
  const bool key = keyPending_;
  keyPending_ = false;
  return key;
}

void WindowPresenter::close() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  if (videoUp_) SDL_Quit();
  videoUp_ = false;
}

}  // namespace chromix

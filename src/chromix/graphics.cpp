#include "graphics.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace chromix {

const std::array<Rgb, 16> EgaColours = [] {
  std::array<Rgb, 16> colours;
  for (int c = 0; c < 16; ++c) colours[c] = terminal::vgaColour(c);
  return colours;
}();

Palette defaultPalette(const Mode& mode) {
  switch (mode.colours) {
    case 16: {
      Palette p;
      for (uint8_t i = 0; i < 16; ++i) p.ega.push_back(i);
      return p;
    }
    case 4:
      return cgaPalette(0, 1);
    default:
      return Palette{{0, 15}};
  }
}

Palette cgaPalette(int background, int palette) {
  const uint8_t bg = static_cast<uint8_t>(background & 15);
  if (palette == 0) return Palette{{bg, 2, 4, 6}};
  return Palette{{bg, 3, 5, 7}};
}

// ---------------------------------------------------------------------------
// Framebuffer

void Framebuffer::reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<size_t>(width_) * height_, 0);
}

void Framebuffer::clear(uint8_t colour) {
  std::memset(pixels_.data(), colour, pixels_.size());
}

// The stepping rule shared by both paths. Along the major axis (|dx| >= |dy|
// makes x the major axis) each step moves one pixel; D is 2 * |major| times
// the distance, in the minor direction, from the drawn pixel to the exact
// line, kept within -|major|..|major|. D == |major| is an exact half: the
// even one of the two candidates wins, i.e. the step is taken when the
// current minor coordinate is odd.

void Framebuffer::line(int x1, int y1, int x2, int y2, uint8_t colour) {
  const unsigned w = static_cast<unsigned>(width_), h = static_cast<unsigned>(height_);
  if (static_cast<unsigned>(x1) >= w || static_cast<unsigned>(x2) >= w ||
      static_cast<unsigned>(y1) >= h || static_cast<unsigned>(y2) >= h) {
    lineClipped(x1, y1, x2, y2, colour);
    return;
  }
  const int dx = x2 - x1, dy = y2 - y1;
  const int adx = std::abs(dx), ady = std::abs(dy);
  const std::ptrdiff_t stride = width_;
  uint8_t* p = pixels_.data() + static_cast<std::ptrdiff_t>(y1) * stride + x1;

  if (ady == 0) {  // horizontal
    std::memset(dx >= 0 ? p : p - adx, colour, static_cast<size_t>(adx) + 1);
    return;
  }
  if (adx == 0) {  // vertical
    const std::ptrdiff_t step = dy > 0 ? stride : -stride;
    for (int n = 0; n <= ady; ++n, p += step) *p = colour;
    return;
  }
  if (adx >= ady) {  // x major
    const std::ptrdiff_t stepMajor = dx > 0 ? 1 : -1;
    const std::ptrdiff_t stepMinor = dy > 0 ? stride : -stride;
    const int sy = dy > 0 ? 1 : -1;
    const int inc = 2 * ady, dec = 2 * adx;
    int d = 0, y = y1;
    for (int n = 0; n <= adx; ++n) {
      *p = colour;
      p += stepMajor;
      d += inc;
      if (d >= adx && (d > adx || (y & 1))) {
        p += stepMinor;
        y += sy;
        d -= dec;
      }
    }
  } else {  // y major
    const std::ptrdiff_t stepMajor = dy > 0 ? stride : -stride;
    const std::ptrdiff_t stepMinor = dx > 0 ? 1 : -1;
    const int sx = dx > 0 ? 1 : -1;
    const int inc = 2 * adx, dec = 2 * ady;
    int d = 0, x = x1;
    for (int n = 0; n <= ady; ++n) {
      *p = colour;
      p += stepMajor;
      d += inc;
      if (d >= ady && (d > ady || (x & 1))) {
        p += stepMinor;
        x += sx;
        d -= dec;
      }
    }
  }
}

// The same pixels as the fast path, each tested against the screen. Lines
// wholly beside the screen are dropped at once.
void Framebuffer::lineClipped(int x1, int y1, int x2, int y2, uint8_t colour) {
  if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 >= width_ && x2 >= width_) ||
      (y1 >= height_ && y2 >= height_))
    return;
  const unsigned w = static_cast<unsigned>(width_), h = static_cast<unsigned>(height_);
  auto plot = [&](int x, int y) {
    if (static_cast<unsigned>(x) < w && static_cast<unsigned>(y) < h) set(x, y, colour);
  };
  const int dx = x2 - x1, dy = y2 - y1;
  const int adx = std::abs(dx), ady = std::abs(dy);
  const int sx = dx >= 0 ? 1 : -1, sy = dy >= 0 ? 1 : -1;
  int x = x1, y = y1, d = 0;
  if (adx >= ady) {
    for (int n = 0; n <= adx; ++n) {
      plot(x, y);
      x += sx;
      d += 2 * ady;
      if (d >= adx && (d > adx || (y & 1))) {
        y += sy;
        d -= 2 * adx;
      }
    }
  } else {
    for (int n = 0; n <= ady; ++n) {
      plot(x, y);
      y += sy;
      d += 2 * adx;
      if (d >= ady && (d > ady || (x & 1))) {
        x += sx;
        d -= 2 * ady;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Random source

void Random::seed(uint32_t value) {
  state_ = 0;
  nextBits();
  state_ += 0x853c49e6748fea9bULL + value;
  nextBits();
}

uint32_t Random::nextBits() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
  const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const uint32_t rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::next() {
  // 24 bits fill a float's mantissa exactly: 0 to 1 - 2^-24.
  return static_cast<float>(nextBits() >> 8) * (1.0f / 16777216.0f);
}

uint32_t secondsSinceMidnight() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

}  // namespace chromix

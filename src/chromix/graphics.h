#pragma once
// chromix's own small graphics platform: the mode
// record, an indexed framebuffer at the mode's resolution with clear and a
// clipped straight line, the EGA/VGA and CGA colours, the graphics services a
// display offers the program, and the uniform random source. The sixteen
// colours are the terminal layer's.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "terminal/colours.h"

namespace chromix {

// The mode record: the program's own mode number, the resolution and the
// colour count C.
struct Mode {
  int number = 12;
  int width = 640;
  int height = 480;
  int colours = 16;
  bool operator==(const Mode&) const = default;
};

inline constexpr Mode Mode12{12, 640, 480, 16};  // VGA mode 12h
inline constexpr Mode Mode9{9, 640, 350, 16};    // EGA mode 10h
inline constexpr Mode Mode1{1, 320, 200, 4};     // CGA mode 04h
inline constexpr Mode Mode2{2, 640, 200, 1};     // CGA mode 06h

// An RGB colour, 8 bits a channel.
using terminal::Rgb;

// The sixteen colours of the EGA/VGA text and 16-colour graphics modes, with
// their standard RGB values (0 black ... 6 brown ... 15 white).
extern const std::array<Rgb, 16> EgaColours;

// What a mode's colour numbers show: each entry is an EGA colour index
// (0-15). Modes 12 and 9 show the sixteen EGA colours; mode 1 shows its
// background and one of the two CGA palettes; mode 2 black and white.
struct Palette {
  std::vector<uint8_t> ega;  // indexed by the framebuffer's colour number
  int size() const { return static_cast<int>(ega.size()); }
  // The EGA index a colour number shows (numbers past the end show black).
  uint8_t egaIndex(int colour) const {
    return colour >= 0 && colour < size() ? ega[colour] : 0;
  }
  Rgb rgb(int colour) const { return EgaColours[egaIndex(colour)]; }
  bool operator==(const Palette&) const = default;
};

// The palette a mode starts with after it is set: for mode 1 that is the
// BIOS default, background black and palette 1 (cyan, magenta, light grey).
Palette defaultPalette(const Mode& mode);
// The four-colour mode's palette with a background colour (EGA index 0-15)
// and palette 0 (green, red, brown) or 1 (cyan, magenta, light grey).
Palette cgaPalette(int background, int palette);

// An indexed framebuffer: one byte a pixel, row after row.
class Framebuffer {
 public:
  Framebuffer() = default;
  Framebuffer(int width, int height) { reset(width, height); }

  // Resizes to width x height and clears to colour 0.
  void reset(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  // Fills every pixel with a colour.
  void clear(uint8_t colour = 0);

  // A straight line from (x1, y1) to (x2, y2), both end points included, in
  // a colour, clipped to the screen: pixels outside 0..W-1 x 0..H-1 are not
  // drawn (a vertex may lie on column W or row H, one past the last pixel).
  //
  // At each step along the major axis the pixel on the minor axis is the
  // exact line's coordinate rounded to the nearest integer, halves going to
  // the even neighbour. That makes the set of pixels independent of the
  // direction the line is drawn in, and, for an even W and H, mirror images
  // under x -> W - x and y -> H - y of each other: the program's mirrored
  // lines give a picture that is exactly symmetric.
  void line(int x1, int y1, int x2, int y2, uint8_t colour);

  uint8_t at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  void set(int x, int y, uint8_t colour) { pixels_[static_cast<size_t>(y) * width_ + x] = colour; }
  const uint8_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const uint8_t* data() const { return pixels_.data(); }

 private:
  void lineClipped(int x1, int y1, int x2, int y2, uint8_t colour);

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
};

// A straight line's end points, as drawn.
struct Segment {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// What has changed in a framebuffer since it was last shown: all of it
// (after a mode set or a clear), or the pixels of the lines drawn since.
// A screen that redraws only what changed needs nothing more.
struct FrameChanges {
  bool all = true;
  std::vector<Segment> lines;

  void everything() {
    all = true;
    lines.clear();
  }
  void line(const Segment& segment) {
    if (!all) lines.push_back(segment);
  }
  // The frame has been shown.
  void shown() {
    all = false;
    lines.clear();
  }
};

// The graphics services the program asks of its platform. A display either
// accepts a mode or refuses it; after a mode is set it draws into a screen of
// the mode's resolution and colour count.
class Display {
 public:
  virtual ~Display() = default;
  // Switches to a graphics mode; false when the display refuses it.
  virtual bool setMode(const Mode& mode) = 0;
  // In the four-colour mode: background colour (EGA index) and palette 0/1.
  // False when refused.
  virtual bool selectPalette(int background, int palette) = 0;
  // Clears the whole screen to colour 0.
  virtual void clear() = 0;
  // A straight line in a colour, clipped to the screen.
  virtual void line(int x1, int y1, int x2, int y2, int colour) = 0;
  // Reads a key without waiting: true when one was waiting (it is consumed).
  virtual bool readKey() = 0;
  // Prints a line of text.
  virtual void printLine(std::string_view text) = 0;
};

// A uniform random source in [0, 1), single precision.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void seed(uint32_t value) = 0;
  virtual float next() = 0;
};

// The program's generator (any uniform source in [0, 1) will do): PCG32,
// 24 bits of each output make the float.
class Random : public RandomSource {
 public:
  explicit Random(uint32_t seedValue = 0) { seed(seedValue); }
  void seed(uint32_t value) override;
  float next() override;
  uint32_t nextBits();

 private:
  uint64_t state_ = 0;
};

// The seconds since midnight by the local clock (0-86399), the seed.
uint32_t secondsSinceMidnight();

}  // namespace chromix

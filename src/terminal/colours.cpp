#include "terminal/colours.h"

#include <array>
#include <cstring>
#include <optional>

namespace terminal {

namespace {
constexpr Rgb kVga[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

constexpr Rgb paletteEntry(int n) {
  if (n >= 232) {
    auto v = static_cast<uint8_t>(8 + (n - 232) * 10);
    return {v, v, v};
  }
  constexpr uint8_t kLevels[6] = {0, 95, 135, 175, 215, 255};
  int i = n - 16;
  return {kLevels[i / 36], kLevels[i / 6 % 6], kLevels[i % 6]};
}

constexpr int distance(Rgb a, Rgb b) {
  int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

std::string rgbParameters(Rgb c) {
  return std::to_string(c.r) + ";" + std::to_string(c.g) + ";" + std::to_string(c.b);
}

constexpr int nearest(Rgb colour) {
  int best = 16;
  for (int n = 17; n < 256; ++n)
    if (distance(paletteEntry(n), colour) < distance(paletteEntry(best), colour)) best = n;
  return best;
}

}  // namespace

ColourDepth chooseColourDepth(bool noColor, const char* colorTerm, int terminfoColours) {
  if (noColor) return ColourDepth::Monochrome;
  if (colorTerm && (std::strcmp(colorTerm, "truecolor") == 0 || std::strcmp(colorTerm, "24bit") == 0))
    return ColourDepth::TrueColour;
  if (terminfoColours >= 256) return ColourDepth::Palette256;
  if (terminfoColours >= 16) return ColourDepth::Sixteen;
  if (terminfoColours >= 8) return ColourDepth::Eight;
  return ColourDepth::Monochrome;
}

Rgb vgaColour(int dos) { return kVga[dos & 15]; }

int ansiColour(int dos) { return (dos & 1) << 2 | (dos & 2) | (dos & 4) >> 2; }

int nearestPaletteEntry(Rgb colour) { return nearest(colour); }

// Worked out by the compiler: the search of the palette is most of the
// instructions of a start-up otherwise.
int paletteEntryOf(int dos) {
  static constexpr std::array<int, 16> kEntries = [] {
    std::array<int, 16> entries{};
    for (int i = 0; i < 16; ++i) entries[i] = nearest(kVga[i]);
    return entries;
  }();
  return kEntries[dos & 15];
}

namespace {

// SGR counts a foreground from 30 and a background from 40: 38 and 48 take
// a colour of the palette or RGB, 90 and 100 the bright ones.
std::string parameter(int colour, ColourDepth depth, int base) {
  switch (depth) {
    case ColourDepth::TrueColour: return std::to_string(base + 8) + ";2;" + rgbParameters(vgaColour(colour));
    case ColourDepth::Palette256: return std::to_string(base + 8) + ";5;" + std::to_string(paletteEntryOf(colour));
    case ColourDepth::Sixteen: return std::to_string((colour & 8 ? base + 60 : base) + ansiColour(colour));
    case ColourDepth::Eight: return std::to_string(base + ansiColour(colour));
    case ColourDepth::Monochrome: break;
  }
  return "";
}

// Every colour's foreground and background parameter at a depth, made the
// first time the depth is asked for: the first frame asks at each change of
// colour, over a hundred times.
struct Parameters {
  std::array<std::string, 16> foreground, background;
};

const Parameters& parametersAt(ColourDepth depth) {
  static std::array<std::optional<Parameters>, 5> made;
  std::optional<Parameters>& p = made[static_cast<size_t>(depth)];
  if (!p) {
    p.emplace();
    for (int colour = 0; colour < 16; ++colour) {
      p->foreground[colour] = parameter(colour, depth, 30);
      p->background[colour] = parameter(colour, depth, 40);
    }
  }
  return *p;
}

}  // namespace

std::string foregroundParameter(int colour, ColourDepth depth) { return parametersAt(depth).foreground[colour & 15]; }

std::string backgroundParameter(int colour, ColourDepth depth) { return parametersAt(depth).background[colour & 15]; }

}  // namespace terminal

/*
 * Turns DOS attribute bytes into terminal SGR sequences at the colour depth chosen from the
 * environment. attributeSgr starts from a reset and states everything, so it works whatever the
 * terminal showed before. attributeChangeSgr sends only the differences, so its starting attribute
 * must be the one in effect. Both build on the same parameter helpers.
 */
#include "platform/terminal/colours.h"

#include <array>
#include <cstring>
#include <string_view>

namespace platform {

namespace {
constexpr Rgb kVga[16] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

// Valid from 16 up: 16 to 231 are a 6 by 6 by 6 colour cube, the rest greys. Entry 196 gives i =
// 180, so levels 5, 0, 0 and the colour 255, 0, 0.
constexpr Rgb paletteEntry(int n) {
  if (n >= 232) {
    auto v = static_cast<uint8_t>(8 + (n - 232) * 10);
    return {v, v, v};
  }
  constexpr uint8_t kLevels[6] = {0, 95, 135, 175, 215, 255};
  int i = n - 16;
  return {kLevels[i / 36], kLevels[i / 6 % 6], kLevels[i % 6]};
}

// The squared distance is enough, as only the order of distances matters.
constexpr int distance(Rgb a, Rgb b) {
  int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

std::string rgbParameters(Rgb c) {
  return std::to_string(c.r) + ";" + std::to_string(c.g) + ";" + std::to_string(c.b);
}

void appendMonochrome(std::string& sgr, uint8_t attribute) {
  int fg = attribute & 7, bg = attribute >> 4 & 7;
  if (fg == 0 && bg != 0) sgr += ";7";       // dark on light: reverse video (70h)
  else if (fg == 1) sgr += ";4";             // underline (01h)
  if (attribute & 0x08) sgr += ";1";         // intensity
}

// The search leaves out entries 0 to 15, whose colours terminals let the user change. On a tie the
// lower entry wins.
constexpr int nearest(Rgb colour) {
  int best = 16;
  for (int n = 17; n < 256; ++n)
    if (distance(paletteEntry(n), colour) < distance(paletteEntry(best), colour)) best = n;
  return best;
}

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

// The SGR parameters of a foreground and of a background at a colour depth
// (Eight shows a bright foreground as bold, a parameter of its own).
std::string foregroundParameter(int fg, ColourDepth depth) {
  switch (depth) {
    case ColourDepth::TrueColour: return "38;2;" + rgbParameters(vgaColour(fg));
    case ColourDepth::Palette256: return "38;5;" + std::to_string(paletteEntryOf(fg));
    case ColourDepth::Sixteen: return std::to_string((fg & 8 ? 90 : 30) + ansiColour(fg));
    default: return std::to_string(30 + ansiColour(fg));
  }
}

// What a foreground's parameter shows, without making its text: the
// colours that share a parameter at this depth compare equal.
int foregroundShown(int fg, ColourDepth depth) {
  // At depth Eight, colours 4 and 12 compare equal here because bold, which tells them apart, is a
  // separate parameter.
  switch (depth) {
    case ColourDepth::Palette256: return paletteEntryOf(fg);
    case ColourDepth::TrueColour:
    case ColourDepth::Sixteen: return fg;
    default: return ansiColour(fg);
  }
}

std::string backgroundParameter(int bg, ColourDepth depth) {
  switch (depth) {
    case ColourDepth::TrueColour: return "48;2;" + rgbParameters(vgaColour(bg));
    case ColourDepth::Palette256: return "48;5;" + std::to_string(paletteEntryOf(bg));
    default: return std::to_string(40 + ansiColour(bg));
  }
}

void appendColours(std::string& sgr, uint8_t attribute, ColourDepth depth) {
  // The background has three bits; bit 7 is blink and is added by the callers.
  int fg = attribute & 0x0F, bg = attribute >> 4 & 7;
  if (depth == ColourDepth::Eight && (fg & 8)) sgr += ";1";
  sgr += ";" + foregroundParameter(fg, depth) + ";" + backgroundParameter(bg, depth);
}

}  // namespace

ColourDepth chooseColourDepth(bool noColor, const char* colorTerm, int terminfoColours) {
  // The order sets the priority: noColor beats everything, and a colorTerm match beats the
  // terminfo count.
  if (noColor) return ColourDepth::Monochrome;
  if (colorTerm && (std::strcmp(colorTerm, "truecolor") == 0 || std::strcmp(colorTerm, "24bit") == 0))
    return ColourDepth::TrueColour;
  if (terminfoColours >= 256) return ColourDepth::Palette256;
  if (terminfoColours >= 16) return ColourDepth::Sixteen;
  if (terminfoColours >= 8) return ColourDepth::Eight;
  return ColourDepth::Monochrome;
}

Rgb vgaColour(int dos) { return kVga[dos & 15]; }

// DOS keeps blue in bit 0 and red in bit 2, ANSI the reverse, so the two swap: 1 becomes 4. Bit 3,
// brightness, is dropped.
int ansiColour(int dos) { return (dos & 1) << 2 | (dos & 2) | (dos & 4) >> 2; }

int nearestPaletteEntry(Rgb colour) { return nearest(colour); }

std::string attributeSgr(uint8_t attribute, ColourDepth depth) {
  // The leading 0 clears earlier attributes and lets each later parameter begin with a semicolon.
  // At depth Eight, 1Eh gives 0;1;33;44.
  std::string sgr = "\x1B[0";
  if (depth == ColourDepth::Monochrome) appendMonochrome(sgr, attribute);
  else appendColours(sgr, attribute, depth);
  if (attribute & 0x80) sgr += ";5";
  return sgr + "m";
}

std::string attributeChangeSgr(uint8_t from, uint8_t to, ColourDepth depth) {
  // Underline and reverse depend on foreground and background together, so the whole state is sent
  // again.
  if (depth == ColourDepth::Monochrome) return attributeSgr(to, depth);
  std::string sgr = "\x1B[";
  auto add = [&](std::string_view p) {
    if (sgr.size() > 2) sgr += ';';
    sgr += p;
  };
  const int fromFg = from & 0x0F, toFg = to & 0x0F;
  // Bold needs its own off code, 22, since there is no reset in this sequence.
  if (depth == ColourDepth::Eight && (fromFg & 8) != (toFg & 8)) add(toFg & 8 ? "1" : "22");
  if (foregroundShown(fromFg, depth) != foregroundShown(toFg, depth)) add(foregroundParameter(toFg, depth));
  if ((from & 0x70) != (to & 0x70)) add(backgroundParameter(to >> 4 & 7, depth));
  if ((from & 0x80) != (to & 0x80)) add(to & 0x80 ? "5" : "25");
  // With no parameters the sequence would be a reset, so nothing is sent when both attributes look
  // the same.
  if (sgr.size() == 2) return "";
  sgr += 'm';
  return sgr;
}

// Intensity and blink are ignored: 00h, 08h, 80h and 88h all count as invisible.
bool invisibleOnMonochrome(uint8_t attribute) { return (attribute & 0x77) == 0; }

}  // namespace platform

#pragma once
// The sixteen DOS colours in a terminal: how many colours the terminal has,
// and the SGR sequence that shows a DOS attribute byte (background in bits
// 4-6, foreground in bits 0-3, blink in bit 7) at that depth.
#include <cstdint>
#include <string>

namespace platform {

enum class ColourDepth {
  Monochrome,  // no colour: mode 7 attributes (underline, intensity, reverse)
  Eight,       // ANSI 30-37 / 40-47, bright foregrounds as bold
  Sixteen,     // ANSI 30-37 / 90-97 and 40-47
  Palette256,  // the nearest entry of the 256-colour palette
  TrueColour,  // exact VGA RGB
};

// NO_COLOR set (any value) means no colour; COLORTERM truecolor or 24bit
// means 24-bit colour; otherwise terminfo's colour count decides.
ColourDepth chooseColourDepth(bool noColor, const char* colorTerm, int terminfoColours);

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The VGA palette of text mode, DOS colour 0-15.
Rgb vgaColour(int dos);
// The ANSI colour number 0-7 of DOS colour 0-7 (DOS counts blue, green,
// red in its bits; ANSI counts red, green, blue).
int ansiColour(int dos);
// The entry 16-255 of the xterm 256-colour palette nearest to a colour (the
// first sixteen are left out: every user sets those differently).
int nearestPaletteEntry(Rgb colour);

// The complete SGR sequence ("\e[0;...m") for an attribute byte.
std::string attributeSgr(uint8_t attribute, ColourDepth depth);
// The shortest SGR sequence that turns what `from` shows into what `to`
// shows: only the parts that differ (empty when none does). Monochrome
// attributes combine into one rendition and are always sent whole.
std::string attributeChangeSgr(uint8_t from, uint8_t to, ColourDepth depth);
// A monochrome adapter shows nothing of a cell whose attribute is black on
// black (00h, 08h, 80h, 88h).
bool invisibleOnMonochrome(uint8_t attribute);

}  // namespace platform

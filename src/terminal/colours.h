#pragma once
// The sixteen colours of the PC's text and EGA screens in a terminal: how
// many colours the terminal has, the nearest entry of its palette, and the
// SGR parameters that show one of the sixteen at that depth.
#include <cstdint>
#include <string>

namespace terminal {

enum class ColourDepth {
  Monochrome,  // no colour
  Eight,       // ANSI 30-37 / 40-47
  Sixteen,     // ANSI 30-37 / 90-97 and 40-47 / 100-107
  Palette256,  // the nearest entry of the 256-colour palette
  TrueColour,  // exact VGA RGB
};

// No colour when asked for; COLORTERM truecolor or 24bit means 24-bit
// colour; otherwise terminfo's colour count decides (-1: it names none).
ColourDepth chooseColourDepth(bool noColor, const char* colorTerm, int terminfoColours);

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The VGA palette of text mode, colour 0-15 (the EGA's sixteen).
Rgb vgaColour(int colour);
// The ANSI colour number 0-7 of colour 0-7 (the PC counts blue, green,
// red in its bits; ANSI counts red, green, blue).
int ansiColour(int colour);
// The entry 16-255 of the xterm 256-colour palette nearest to a colour (the
// first sixteen are left out: every user sets those differently).
int nearestPaletteEntry(Rgb colour);
// The entry nearest to colour 0-15, worked out when the program is built.
int paletteEntryOf(int colour);

// The SGR parameters ("38;2;170;85;0", "38;5;130", "93", "33") that make
// colour 0-15 the foreground or the background; empty for Monochrome.
// Eight shows colours 8-15 as 0-7 (a caller may add bold).
std::string foregroundParameter(int colour, ColourDepth depth);
std::string backgroundParameter(int colour, ColourDepth depth);

}  // namespace terminal

#include "platform/terminal/attributes.h"

#include <string_view>

namespace platform {

namespace {

using terminal::ansiColour;
using terminal::backgroundParameter;
using terminal::foregroundParameter;

void appendMonochrome(std::string& sgr, uint8_t attribute) {
  int fg = attribute & 7, bg = attribute >> 4 & 7;
  if (fg == 0 && bg != 0) sgr += ";7";       // dark on light: reverse video (70h)
  else if (fg == 1) sgr += ";4";             // underline (01h)
  if (attribute & 0x08) sgr += ";1";         // intensity
}

// What a foreground's parameter shows, without making its text: the
// colours that share a parameter at this depth compare equal.
int foregroundShown(int fg, ColourDepth depth) {
  switch (depth) {
    case ColourDepth::Palette256: return terminal::paletteEntryOf(fg);
    case ColourDepth::TrueColour:
    case ColourDepth::Sixteen: return fg;
    default: return ansiColour(fg);
  }
}

void appendColours(std::string& sgr, uint8_t attribute, ColourDepth depth) {
  int fg = attribute & 0x0F, bg = attribute >> 4 & 7;
  if (depth == ColourDepth::Eight && (fg & 8)) sgr += ";1";
  sgr += ";" + foregroundParameter(fg, depth) + ";" + backgroundParameter(bg, depth);
}

}  // namespace

std::string attributeSgr(uint8_t attribute, ColourDepth depth) {
  std::string sgr = "\x1B[0";
  if (depth == ColourDepth::Monochrome) appendMonochrome(sgr, attribute);
  else appendColours(sgr, attribute, depth);
  if (attribute & 0x80) sgr += ";5";
  return sgr + "m";
}

std::string attributeChangeSgr(uint8_t from, uint8_t to, ColourDepth depth) {
  if (depth == ColourDepth::Monochrome) return attributeSgr(to, depth);
  std::string sgr = "\x1B[";
  auto add = [&](std::string_view p) {
    if (sgr.size() > 2) sgr += ';';
    sgr += p;
  };
  const int fromFg = from & 0x0F, toFg = to & 0x0F;
  if (depth == ColourDepth::Eight && (fromFg & 8) != (toFg & 8)) add(toFg & 8 ? "1" : "22");
  if (foregroundShown(fromFg, depth) != foregroundShown(toFg, depth)) add(foregroundParameter(toFg, depth));
  if ((from & 0x70) != (to & 0x70)) add(backgroundParameter(to >> 4 & 7, depth));
  if ((from & 0x80) != (to & 0x80)) add(to & 0x80 ? "5" : "25");
  if (sgr.size() == 2) return "";
  sgr += 'm';
  return sgr;
}

bool invisibleOnMonochrome(uint8_t attribute) { return (attribute & 0x77) == 0; }

}  // namespace platform

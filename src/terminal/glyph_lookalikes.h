#pragma once
// How a code page 437 glyph is shown on a terminal that cannot take UTF-8
// (a non-UTF-8 locale, a VT100): the line-drawing character of the
// terminal's alternate character set that looks like it, else an ASCII
// character that does. Plain data, for any terminal display.
#include <cstdint>

namespace terminal {

struct Lookalike {
  // The VT100 graphics character (the key of terminfo's acsc: 'q' is the
  // horizontal line, 'l' the upper left corner, ...); 0 when none looks
  // like the glyph. Double lines take the single ones.
  char acs = 0;
  // Printable ASCII that looks like it (20h-7Eh).
  char ascii = ' ';
};

Lookalike lookalikeOf(uint8_t cp437);

}  // namespace terminal

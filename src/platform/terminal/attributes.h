#pragma once
// A DOS attribute byte (background in bits 4-6, foreground in bits 0-3,
// blink in bit 7) in a terminal: the SGR sequence that shows it at a colour
// depth, the colours themselves coming from the terminal layer.
#include <cstdint>
#include <string>

#include "terminal/colours.h"

namespace platform {

using terminal::ColourDepth;

// The complete SGR sequence ("\e[0;...m") for an attribute byte. Monochrome
// shows mode 7's attributes (underline, intensity, reverse); Eight shows a
// bright foreground as bold.
std::string attributeSgr(uint8_t attribute, ColourDepth depth);
// The shortest SGR sequence that turns what `from` shows into what `to`
// shows: only the parts that differ (empty when none does). Monochrome
// attributes combine into one rendition and are always sent whole.
std::string attributeChangeSgr(uint8_t from, uint8_t to, ColourDepth depth);
// A monochrome adapter shows nothing of a cell whose attribute is black on
// black (00h, 08h, 80h, 88h).
bool invisibleOnMonochrome(uint8_t attribute);

}  // namespace platform

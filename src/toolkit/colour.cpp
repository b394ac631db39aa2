/*
 * Packs a foreground and background number into one text attribute byte.
 */
#include "toolkit/toolkit.h"

namespace toolkit {

uint8_t ColourAttribute(int fg, int bg) {
  // Foreground's 16 becomes bit 7, so (20, 1) gives 0x94.
  return static_cast<uint8_t>((bg & 7) * 16 + (fg & 16) * 8 + (fg & 15));
}

}  // namespace toolkit

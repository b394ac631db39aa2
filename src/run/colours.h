#pragma once
// The eighteen colour pairs every window uses.
#include <array>
#include <cstdint>

#include "platform/dos.h"

namespace shell {

struct ColourPair {
  int16_t fg = 0;  // 0-15, 16-31 blinking
  int16_t bg = 0;  // 0-7
};

enum Colour {
  MenuColours, KeyLabelColours, HighlightColours, OptionColours, StatusColours, PopupColours,
  PopupHighlightColours, PopupItemColours, StatsColours, StatsValueColours, HelpColours,
  HelpTextColours, AdditionColours, AdditionFieldColours, MessageColours, MessageTextColours,
  ViewerColours, DateEntryColours, ColourCount
};

struct ColourTable {
  std::array<ColourPair, ColourCount> pair;
  const ColourPair& operator[](Colour c) const { return pair[c]; }
  uint8_t attribute(Colour c) const;
};

// The built-in palette for a colour or a monochrome display, then the
// overrides of colors.men (a file shorter than 10 bytes is deleted first).
ColourTable loadColourTable(platform::Dos& dos, bool colourDisplay);

}  // namespace shell

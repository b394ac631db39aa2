/*
 * Fills the colour table in two layers: the palette for the display first, then whatever numbers
 * colors.men holds over it, so a missing or partial file still leaves every pair set.
 */
#include "run/colours.h"

#include "formats/numeric_items.h"
#include "toolkit/toolkit.h"

namespace shell {

namespace {

// Entries stand in the order of the Colour enum, which indexes them; a new colour needs its place
// in both palettes.
constexpr ColourPair kColourPalette[ColourCount] = {
    {14, 1}, {15, 4}, {1, 7},  {14, 1}, {0, 14}, {9, 7},  {14, 1}, {1, 7},  {14, 2},
    {15, 2}, {14, 2}, {15, 2}, {15, 4}, {14, 4}, {15, 4}, {14, 4}, {15, 3}, {14, 2}};
constexpr ColourPair kMonochromePalette[ColourCount] = {
    {7, 0},  {0, 7}, {0, 7},  {7, 0}, {0, 7},  {15, 0}, {0, 7}, {7, 0},  {15, 0},
    {7, 0},  {15, 0}, {7, 0}, {15, 0}, {7, 0}, {15, 0}, {7, 0}, {7, 0},  {15, 0}};

}  // namespace

uint8_t ColourTable::attribute(Colour c) const {
  return toolkit::ColourAttribute(pair[c].fg, pair[c].bg);
}

ColourTable loadColourTable(platform::Dos& dos, bool colourDisplay) {
  ColourTable table;
  for (int i = 0; i < ColourCount; ++i) table.pair[i] = colourDisplay ? kColourPalette[i] : kMonochromePalette[i];
  int error;
  platform::DosFile f;
  if (!dos.openExisting("colors.men", f, error)) return table;
  // A short file is removed; one that could not be deleted still gives the
  // palette.
  if (f.isOpen() && f.length() < 10) {
    f.close();
    dos.remove("colors.men");
    return table;
  }
  std::string contents;
  if (f.isOpen() && f.readRest(contents)) {
    std::vector<long> values = readNumericItems(contents);
    // Values alternate foreground and background: the fifth (k = 4) sets the foreground of pair 2,
    // HighlightColours. Numbers past the thirty-sixth are ignored.
    for (size_t k = 0; k < values.size() && k < 2 * ColourCount; ++k) {
      ColourPair& p = table.pair[k / 2];
      (k % 2 == 0 ? p.fg : p.bg) = static_cast<int16_t>(values[k]);
    }
  }
  return table;
}

}  // namespace shell

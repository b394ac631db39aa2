// DOS colours in a terminal at every colour depth.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/attributes.h"
#include "terminal/colours.h"

namespace platform {
namespace {

using namespace terminal;

// Matches whole parameters only. The final m is cut off and a semicolon put in its place, so in
// "\x1B[0;93;44m" both ";93;" and ";44;" are found, while "1" does not match inside "31". The
// first parameter follows the bracket, not a semicolon, and so is not found. An empty string gives
// false, as size() - 1 wraps round to npos. A bare "5" would also match the middle of "38;5;227",
// so the blink checks stay away from Palette256.
bool has(const std::string& sgr, const std::string& part) {
  return (sgr.substr(0, sgr.size() - 1) + ";").find(";" + part + ";") != std::string::npos;
}

TEST(TerminalColours, DepthFromEnvironmentAndTerminfo) {
  // The flag in the first argument outranks both the text and the colour count.
  EXPECT_EQ(chooseColourDepth(true, "truecolor", 256), ColourDepth::Monochrome);
  // A recognised text wins even over a count of only 8.
  EXPECT_EQ(chooseColourDepth(false, "truecolor", 8), ColourDepth::TrueColour);
  EXPECT_EQ(chooseColourDepth(false, "24bit", 256), ColourDepth::TrueColour);
  // Text that is not recognised is ignored, and the count decides as it does for a null pointer.
  EXPECT_EQ(chooseColourDepth(false, "yes", 256), ColourDepth::Palette256);
  EXPECT_EQ(chooseColourDepth(false, nullptr, 256), ColourDepth::Palette256);
  // The count is compared with thresholds: 88 is short of 256 and falls to the next depth down,
  // Sixteen.
  EXPECT_EQ(chooseColourDepth(false, nullptr, 88), ColourDepth::Sixteen);
  EXPECT_EQ(chooseColourDepth(false, nullptr, 16), ColourDepth::Sixteen);
  EXPECT_EQ(chooseColourDepth(false, nullptr, 8), ColourDepth::Eight);
  EXPECT_EQ(chooseColourDepth(false, nullptr, 2), ColourDepth::Monochrome);
  // terminfo reports a missing number as -1, which must not be taken for a large count.
  EXPECT_EQ(chooseColourDepth(false, nullptr, -1), ColourDepth::Monochrome);
}

TEST(TerminalColours, DosOrderIsNotAnsiOrder) {
  // DOS keeps blue in bit 0 and red in bit 2, ANSI the other way round. Swapping the two bits
  // turns 1 into 4 and 3 into 6, while 0, 2, 5 and 7 stay as they are.
  const int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // black blue green cyan red magenta brown grey
  for (int dos = 0; dos < 8; ++dos) EXPECT_EQ(ansiColour(dos), ansi[dos]) << dos;
  // The intensity bit is dropped before the swap: 14 is 8 + 6, and 6 becomes 3.
  EXPECT_EQ(ansiColour(14), 3);  // yellow is bright brown
}

TEST(TerminalColours, VgaPalette) {
  // Each colour bit adds AA to its component, and the intensity bit adds 55 to all three.
  EXPECT_EQ(vgaColour(1), (Rgb{0x00, 0x00, 0xAA}));
  EXPECT_EQ(vgaColour(4), (Rgb{0xAA, 0x00, 0x00}));
  // Brown is the exception to the sum: red and green would give AA, AA, 00, a dark yellow, but its
  // green is 55.
  EXPECT_EQ(vgaColour(6), (Rgb{0xAA, 0x55, 0x00}));
  EXPECT_EQ(vgaColour(8), (Rgb{0x55, 0x55, 0x55}));
  // With intensity the plain sum holds again: AA + 55 is FF for red and green, and 55 alone is
  // left for blue.
  EXPECT_EQ(vgaColour(14), (Rgb{0xFF, 0xFF, 0x55}));
  EXPECT_EQ(vgaColour(15), (Rgb{0xFF, 0xFF, 0xFF}));
}

TEST(TerminalColours, TrueColour) {
  // The low four bits, E, are the foreground and bits 4 to 6, here 1, the background.
  std::string sgr = attributeSgr(0x1E, ColourDepth::TrueColour);  // yellow on blue
  EXPECT_TRUE(has(sgr, "38;2;255;255;85")) << sgr;
  EXPECT_TRUE(has(sgr, "48;2;0;0;170")) << sgr;
  EXPECT_TRUE(has(attributeSgr(0x46, ColourDepth::TrueColour), "38;2;170;85;0"));  // brown on red
  EXPECT_TRUE(has(attributeSgr(0x46, ColourDepth::TrueColour), "48;2;170;0;0"));
}

TEST(TerminalColours, Palette256) {
  // The colour cube starts at 16 and has the levels 0, 95, 135, 175, 215 and 255, numbered 16 +
  // 36r + 6g + b. Blue's 170 is nearest to 175, level 3, so the entry is 16 + 3 = 19. Brown is 16
  // + 36 * 3 + 6 * 1 = 130.
  EXPECT_EQ(nearestPaletteEntry(vgaColour(1)), 19);    // (0,0,175)
  EXPECT_EQ(nearestPaletteEntry(vgaColour(6)), 130);   // (175,95,0)
  EXPECT_EQ(nearestPaletteEntry(vgaColour(14)), 227);  // (255,255,95)
  EXPECT_EQ(nearestPaletteEntry(vgaColour(15)), 231);
  // The grey 170 lies 5 from the cube's 175 but only 2 from the ramp's 168, so the ramp must be
  // searched too: 8 + 10 * 16 is 168, entry 232 + 16 = 248.
  EXPECT_EQ(nearestPaletteEntry(vgaColour(7)), 248);   // grey ramp (168)
  std::string sgr = attributeSgr(0x1E, ColourDepth::Palette256);
  EXPECT_TRUE(has(sgr, "38;5;227")) << sgr;
  EXPECT_TRUE(has(sgr, "48;5;19")) << sgr;
  EXPECT_TRUE(has(attributeSgr(0x06, ColourDepth::Palette256), "38;5;130"));
}

TEST(TerminalColours, Sixteen) {
  std::string sgr = attributeSgr(0x1E, ColourDepth::Sixteen);
  // Colour 14 is ANSI 3 with intensity, so 90 + 3. The background is 40 + 4.
  EXPECT_TRUE(has(sgr, "93")) << sgr;  // bright yellow
  EXPECT_TRUE(has(sgr, "44")) << sgr;  // blue
  EXPECT_TRUE(has(attributeSgr(0x61, ColourDepth::Sixteen), "34"));  // blue on brown
  EXPECT_TRUE(has(attributeSgr(0x61, ColourDepth::Sixteen), "43"));
  EXPECT_TRUE(has(attributeSgr(0x04, ColourDepth::Sixteen), "31"));  // red
  // At this depth brightness is in the 90s codes, so bold must not be sent as well.
  EXPECT_FALSE(has(attributeSgr(0x1E, ColourDepth::Sixteen), "1"));
}

TEST(TerminalColours, EightWithBoldForBright) {
  // There are no 90s codes here: yellow is sent as brown's 33 plus bold.
  std::string sgr = attributeSgr(0x1E, ColourDepth::Eight);
  EXPECT_TRUE(has(sgr, "1")) << sgr;
  EXPECT_TRUE(has(sgr, "33")) << sgr;
  EXPECT_TRUE(has(sgr, "44")) << sgr;
  std::string brown = attributeSgr(0x06, ColourDepth::Eight);
  EXPECT_TRUE(has(brown, "33")) << brown;
  // Bold is all that tells brown from yellow at this depth, so it must be missing here.
  EXPECT_FALSE(has(brown, "1")) << brown;
  EXPECT_TRUE(has(attributeSgr(0x01, ColourDepth::Eight), "34"));
}

TEST(TerminalColours, BlinkBit) {
  // 0x9E is 0x1E with bit 7 set. That bit becomes parameter 5, and the background is still read
  // from bits 4 to 6, which give 1, blue.
  EXPECT_TRUE(has(attributeSgr(0x9E, ColourDepth::TrueColour), "5"));
  EXPECT_TRUE(has(attributeSgr(0x9E, ColourDepth::TrueColour), "48;2;0;0;170"));  // blink is no bright background
  EXPECT_TRUE(has(attributeSgr(0x87, ColourDepth::Monochrome), "5"));
  EXPECT_FALSE(has(attributeSgr(0x1E, ColourDepth::Sixteen), "5"));
}

TEST(TerminalColours, MonochromeAttributes) {
  // Whole strings are compared here, so the order of the parameters counts: the reset 0 comes
  // first, then underline 4, bold 1 or reverse 7.
  EXPECT_EQ(attributeSgr(0x07, ColourDepth::Monochrome), "\x1B[0m");
  EXPECT_EQ(attributeSgr(0x0F, ColourDepth::Monochrome), "\x1B[0;1m");
  EXPECT_EQ(attributeSgr(0x70, ColourDepth::Monochrome), "\x1B[0;7m");
  EXPECT_EQ(attributeSgr(0x60, ColourDepth::Monochrome), "\x1B[0;7m");  // the pointer over 17h
  // Foreground 1 means underline on a monochrome display, not blue, and 0x09 adds bold to it.
  EXPECT_EQ(attributeSgr(0x01, ColourDepth::Monochrome), "\x1B[0;4m");
  EXPECT_EQ(attributeSgr(0x09, ColourDepth::Monochrome), "\x1B[0;4;1m");
  EXPECT_TRUE(invisibleOnMonochrome(0x00));
  // Blink and intensity do not make a cell visible: 0x88 without those two bits is 0x00, black on
  // black.
  EXPECT_TRUE(invisibleOnMonochrome(0x88));
  EXPECT_FALSE(invisibleOnMonochrome(0x07));
  EXPECT_FALSE(invisibleOnMonochrome(0x70));
}

// From one attribute to the next only what differs is sent.
TEST(TerminalColours, ChangeSendsOnlyWhatDiffers) {
  // One step between two attributes, with the exact bytes expected for it. An empty string means
  // that nothing may be sent.
  struct Case {
    uint8_t from, to;
    ColourDepth depth;
    const char* sgr;
  };
  // Attributes that are switched off need their own codes, 25 for blink and 22 for bold, because
  // no reset is sent in the colour depths. In Eight, 0x16 to 0x1F needs both bold and the new
  // colour 37.
  static const Case cases[] = {
      {0x1E, 0x1E, ColourDepth::Sixteen, ""},
      {0x1E, 0x1F, ColourDepth::Sixteen, "\x1B[97m"},
      {0x1E, 0x4E, ColourDepth::Sixteen, "\x1B[41m"},
      {0x1E, 0x9E, ColourDepth::Sixteen, "\x1B[5m"},
      {0x9E, 0x1E, ColourDepth::Sixteen, "\x1B[25m"},
      {0x1E, 0x70, ColourDepth::Sixteen, "\x1B[30;47m"},
      {0x1E, 0x16, ColourDepth::Eight, "\x1B[22m"},  // bright yellow to brown: the same 33
      {0x16, 0x1F, ColourDepth::Eight, "\x1B[1;37m"},
      {0x1E, 0x1F, ColourDepth::Palette256, "\x1B[38;5;231m"},
      {0x1E, 0x2E, ColourDepth::TrueColour, "\x1B[48;2;0;170;0m"},
      {0x07, 0x0F, ColourDepth::Monochrome, "\x1B[0;1m"},  // always whole
  };
  // The casts to int make a failure print numbers, as a uint8_t would be streamed as a character.
  for (const Case& c : cases)
    EXPECT_EQ(attributeChangeSgr(c.from, c.to, c.depth), c.sgr) << int(c.from) << " to " << int(c.to);
}

// The parameters of one of the sixteen colours, as chromix draws with them.
TEST(TerminalColours, ColourParameters) {
  // The results are bare parameters without the escape, bracket or final m, so they can be joined
  // into a longer sequence.
  EXPECT_EQ(foregroundParameter(6, ColourDepth::TrueColour), "38;2;170;85;0");
  EXPECT_EQ(backgroundParameter(0, ColourDepth::TrueColour), "48;2;0;0;0");
  EXPECT_EQ(foregroundParameter(6, ColourDepth::Palette256), "38;5;130");
  EXPECT_EQ(backgroundParameter(15, ColourDepth::Palette256), "48;5;231");
  // Black is entry 16, the cube's own, not entry 0, which lies among the sixteen colours a
  // terminal may redefine.
  EXPECT_EQ(backgroundParameter(0, ColourDepth::Palette256), "48;5;16");
  EXPECT_EQ(foregroundParameter(8, ColourDepth::Palette256), "38;5;240");
  EXPECT_EQ(foregroundParameter(1, ColourDepth::Sixteen), "34");   // blue
  EXPECT_EQ(foregroundParameter(4, ColourDepth::Sixteen), "31");   // red
  EXPECT_EQ(foregroundParameter(6, ColourDepth::Sixteen), "33");   // brown
  EXPECT_EQ(foregroundParameter(9, ColourDepth::Sixteen), "94");   // light blue
  // Bright backgrounds start at 100: colour 14 is ANSI 3, so 103.
  EXPECT_EQ(backgroundParameter(14, ColourDepth::Sixteen), "103");  // yellow
  EXPECT_EQ(backgroundParameter(0, ColourDepth::Sixteen), "40");
  EXPECT_EQ(foregroundParameter(2, ColourDepth::Eight), "32");
  // Only the colour is given: 15 yields the same 37 as light grey would, and the bold that makes
  // it bright is not part of this result.
  EXPECT_EQ(foregroundParameter(15, ColourDepth::Eight), "37");
  EXPECT_EQ(foregroundParameter(15, ColourDepth::Monochrome), "");
}

}  // namespace
}  // namespace platform

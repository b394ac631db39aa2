// Code page 437 and UTF-8: every byte has one character and back.
#include <gtest/gtest.h>

#include "cp437.h"

namespace {

using namespace porsetup;

// Takes the code page 437 conversions through single characters first, then whole texts, then
// input that must be refused. Byte 0 is left out of the round trip through the glyphs.
TEST(Cp437, EveryByteComesBackFromItsCharacter) {
  for (int b = 1; b < 256; ++b) EXPECT_EQ(cp437Byte(cp437Glyph(static_cast<uint8_t>(b))), b) << b;
  // Control codes stand for themselves as well, so U+0001 and the face U+263A both end up as byte
  // 1.
  for (int b = 0; b < 0x80; ++b) EXPECT_EQ(cp437Byte(static_cast<char32_t>(b)), b) << b;
}

TEST(Cp437, TextsConvertBothWays) {
  struct Case {
    const char* utf8;
    const char* bytes;
  };
  const Case cases[] = {
      {"Caf\u00e9", "Caf\x82"},           {"\u2554\u2550\u2557", "\xC9\xCD\xBB"},
      {"\u263a\u25ba", "\x01\x10"},       {"\u00df\u03b2", "\xE1\xE1"},  // sharp s, and beta as its look-alike
      {"\u00a0", "\xFF"},                 {"tab\there", "tab\there"},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_EQ(toCp437(c.utf8, problem), std::string(c.bytes)) << c.utf8;
  }
  // Going back, the test keeps to bytes with one reading; E1 above stands for two characters.
  EXPECT_EQ(fromCp437("Caf\x82 \xC9\xCD\xBB"), "Caf\u00e9 \u2554\u2550\u2557");
}

TEST(Cp437, ACharacterWithoutAPlaceIsNamed) {
  std::string problem;
  EXPECT_FALSE(toCp437("5 \u20ac", problem));
  EXPECT_EQ(problem, "the character \"\u20ac\" (U+20AC) has no place in code page 437");
  // C3 opens a two-byte UTF-8 sequence that the text never finishes.
  EXPECT_FALSE(toCp437("\xC3", problem));
  EXPECT_EQ(problem, "the text is not UTF-8");
}

}  // namespace

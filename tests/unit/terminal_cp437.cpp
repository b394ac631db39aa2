// Code page 437 to Unicode and back, as the terminal host shows and reads it.
#include <gtest/gtest.h>

#include <string>

#include "codec/cp437.h"

namespace codec {
namespace {

TEST(TerminalCp437, KeyEntries) {
  // A byte and the one character it must show as. The table samples the control range, ASCII,
  // accented letters, box drawing and the last byte.
  struct Entry { uint8_t byte; char32_t unicode; };
  const Entry entries[] = {
      {0x01, U'☺'}, {0x02, U'☻'}, {0x03, U'♥'}, {0x07, U'•'}, {0x0D, U'♪'}, {0x10, U'►'},
      {0x18, U'↑'}, {0x19, U'↓'}, {0x1A, U'→'}, {0x1B, U'←'}, {0x1F, U'▼'}, {0x20, U' '},
      {0x41, U'A'}, {0x7E, U'~'}, {0x7F, U'⌂'}, {0x80, U'Ç'}, {0x82, U'é'}, {0x9C, U'£'},
      {0xB0, U'░'}, {0xB3, U'│'}, {0xBA, U'║'}, {0xBB, U'╗'}, {0xC4, U'─'}, {0xC9, U'╔'},
      {0xCD, U'═'}, {0xDA, U'┌'}, {0xDB, U'█'}, {0xE1, U'ß'}, {0xE3, U'π'}, {0xF8, U'°'},
      {0xFB, U'√'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
  };
  for (const Entry& e : entries)
    EXPECT_EQ(cp437ToUnicode(e.byte), e.unicode) << "byte " << int(e.byte);
}

TEST(TerminalCp437, NoByteShowsAsAControlCode) {
  for (int b = 0; b < 256; ++b) {
    char32_t u = cp437ToUnicode(static_cast<uint8_t>(b));
    // Covers the C0 codes, DEL and the C1 codes, which a terminal could act on instead of showing.
    // Byte FF gives U+00A0, the first character past the C1 range.
    EXPECT_FALSE(u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0)) << "byte " << b;
  }
}

TEST(TerminalCp437, EveryByteFromSpaceOnTypesBackToItself) {
  for (int b = 0x20; b < 256; ++b) {
    // 7F shows as a house, which is not accepted as typed input, so it has no way back here.
    if (b == 0x7F) continue;
    auto back = unicodeToCp437(cp437ToUnicode(static_cast<uint8_t>(b)));
    ASSERT_TRUE(back.has_value()) << "byte " << b;
    EXPECT_EQ(*back, b);
  }
}

// The viewer shows a UTF-8 file's characters through this: every glyph, the
// control codes' pictures and 7Fh's included, is its own byte again.
TEST(TerminalCp437, EveryGlyphIsItsByte) {
  // Starts at 1, as byte 0 is not part of the round trip.
  for (int b = 1; b < 256; ++b) {
    auto back = cp437ForGlyph(cp437ToUnicode(static_cast<uint8_t>(b)));
    ASSERT_TRUE(back.has_value()) << "byte " << b;
    EXPECT_EQ(*back, b);
  }
  EXPECT_EQ(cp437ForGlyph(U' '), 0x20);
  // Raw control characters are refused although the pictures of those codes are accepted: the
  // lookup goes by the glyph, not by the number.
  for (char32_t none : {U'\0', U'\x01', U'\x1B', U'\x7F', U'\x80', U'€', U'\U0001F600', U'\U0010FFFF'})
    EXPECT_FALSE(cp437ForGlyph(none).has_value()) << "character " << uint32_t(none);
}

TEST(TerminalCp437, ControlGlyphsAndForeignCharactersAreNoKeys) {
  // The same smiley gives byte 01 through cp437ForGlyph. Typed input must not turn a picture into
  // a control code.
  EXPECT_FALSE(unicodeToCp437(U'☺').has_value());
  EXPECT_FALSE(unicodeToCp437(U'⌂').has_value());
  EXPECT_FALSE(unicodeToCp437(U'€').has_value());
  EXPECT_FALSE(unicodeToCp437(U'\x1B').has_value());
}

TEST(TerminalCp437, Utf8) {
  std::string s;
  // The four characters take one, two, three and four bytes, so each UTF-8 length is used once,
  // and each call must add to the string without replacing it.
  appendUtf8(s, U'a');
  appendUtf8(s, U'é');
  appendUtf8(s, U'╔');
  appendUtf8(s, U'\U0001F600');
  EXPECT_EQ(s, "a\xC3\xA9\xE2\x95\x94\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace codec

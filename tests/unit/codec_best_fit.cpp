// The best fit of a character from outside, as each terminal shows it: a
// UTF-8 one shows the code page 437 text's glyphs; a Latin-1 one the
// locale's own characters and ASCII look-alikes for the rest.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "codec/best_fit.h"
#include "codec/cp437.h"
#include "platform/terminal/screen_writer.h"

namespace {

// The code page 437 text shown on a UTF-8 terminal, as its glyphs.
std::string onUtf8(const std::string& cp437) { return codec::cp437Glyphs(cp437); }

// The bytes a Latin-1 terminal gets for the text drawn at the screen's top left.
std::string onLatin1(std::string cp437) {
  cp437 += '|';  // the text's end, blanks included
  platform::GlyphForm form = platform::GlyphForm::fallback("", "", "", "");
  form.codeset = "ISO-8859-1";
  platform::ScreenWriter writer(platform::ColourDepth::Eight, true, false, form);
  platform::Frame frame;
  for (size_t i = 0; i < cp437.size(); ++i) frame.at(1, 1 + static_cast<int>(i)) = {static_cast<uint8_t>(cp437[i]), 0x07};
  // What is left of the bytes without the escape sequences, up to the end.
  std::string text;
  const std::string out = writer.update(frame);
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] != '\x1B') {
      text += out[i];
      continue;
    }
    while (++i < out.size() && !(std::isalpha(static_cast<unsigned char>(out[i])) && out[i - 1] != '\x1B')) {
    }
  }
  return text.substr(0, text.rfind('|'));
}

TEST(CodecBestFit, EachCharacterAsWellAsTheTerminalCanShowIt) {
  const struct { const char* what; char32_t character; std::string utf8, latin1; } cases[] = {
      {"right single quote", U'’', "'", "'"},
      {"left single quote", U'‘', "'", "'"},
      {"left double quote", U'“', "\"", "\""},
      {"right double quote", U'”', "\"", "\""},
      {"en dash", U'–', "-", "-"},
      {"em dash", U'—', "-", "-"},
      {"ellipsis: three characters", U'…', "...", "..."},
      {"non-breaking space", U'\u00A0', " ", " "},
      {"e acute: code page 437 has it", U'é', "é", "\xE9"},
      {"A umlaut: code page 437 has it", U'Ä', "Ä", "\xC4"},
      {"o double acute: the base letter", U'ő', "o", "o"},
      {"L stroke: the base letter", U'Ł', "L", "L"},
      {"c caron: the base letter", U'č', "c", "c"},
      {"euro sign", U'€', "EUR", "EUR"},
      {"box drawing: code page 437 has it", U'═', "═", "="},
      {"a Greek letter code page 437 lacks", U'λ', "■", "#"},
      {"CJK: no look-alike", U'日', "■", "#"},
  };
  for (const auto& c : cases) {
    const std::string cp437 = codec::bestFitCp437(c.character, true);
    EXPECT_EQ(onUtf8(cp437), c.utf8) << c.what;
    EXPECT_EQ(onLatin1(cp437), c.latin1) << c.what;
  }
}

// A name takes the characters that can be typed: the glyphs of the control
// codes are none, and get a look-alike too.
TEST(CodecBestFit, ANameTakesTypedCharacters) {
  EXPECT_EQ(codec::bestFitCp437(U'é', false), "\x82");
  EXPECT_EQ(codec::bestFitCp437(U'’', false), "'");
  EXPECT_EQ(codec::bestFitCp437(U'\u00A0', false), "\xFF");  // a name keeps its own character
  EXPECT_EQ(codec::bestFitCp437(U'♥', true), "\x03");
  EXPECT_NE(codec::bestFitCp437(U'♥', false), "\x03");
}

}  // namespace

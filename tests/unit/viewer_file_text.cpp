// What the file viewer takes a file's bytes for, and how it shows them:
// UTF-8 decoded into code page 437 glyphs, anything else byte for glyph.
#include <gtest/gtest.h>

#include <string>

#include "utilities/file_viewer_text.h"

namespace shell {
namespace {

// One malformed sequence anywhere in the sample makes it code page 437. The flag matters only for
// a cut tail: E2 82 opens a three-byte sequence whose last byte may lie beyond a partial sample,
// but not beyond the whole file.
TEST(ViewerFileText, TheFilesStartTellsUtf8FromCodePage437) {
  // The literal is split before the e, which is a hex digit and would otherwise join the escape
  // \x9F.
  const std::string utf8 = "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln\r\n";
  const std::string cp437 = "Gr\x81\xE1" "e aus K\x94ln\r\n";
  const struct { const char* what; std::string sample; bool wholeFile; FileText expected; } cases[] = {
      {"UTF-8 with multi-byte text", utf8, true, FileText::Utf8},
      {"UTF-8 without multi-byte text (ASCII alone)", "plain words\r\n", true, FileText::Utf8},
      {"code page 437 letters", cp437, true, FileText::Cp437},
      {"code page 437 frames", "\xC9\xCD\xCD\xBB\r\n\xC8\xCD\xCD\xBC\r\n", true, FileText::Cp437},
      {"UTF-8 only in its first part", utf8 + cp437, true, FileText::Cp437},
      {"a sequence cut by the end of the sample", utf8 + "\xE2\x82", false, FileText::Utf8},
      {"a sequence cut by the end of the file", utf8 + "\xE2\x82", true, FileText::Cp437},
      {"an overlong form", "slash \xC0\xAF\r\n", true, FileText::Cp437},
      {"a surrogate", "half \xED\xA0\x80\r\n", true, FileText::Cp437},
  };
  for (const auto& c : cases) EXPECT_EQ(fileTextOf(c.sample, c.wholeFile), c.expected) << c.what;
}

// Each sequence is decoded, then mapped to a glyph: E2 95 94 is U+2554, glyph C9. The euro sign
// becomes three letters, so shown text can have more cells than the file has characters.
TEST(ViewerFileText, Utf8ShowsOneGlyphACharacter) {
  FileTextDecoder decoder(FileText::Utf8);
  const struct { const char* what; std::string bytes, shown; } cases[] = {
      {"ASCII", "plain\ttext", "plain\ttext"},
      {"letters of code page 437", "Gr\xC3\xBC\xC3\x9F" "e caf\xC3\xA9", "Gr\x81\xE1" "e caf\x82"},
      {"frames and blocks", "\xE2\x95\x94\xE2\x95\x90\xE2\x96\x88", "\xC9\xCD\xDB"},
      {"a glyph of a control code", "\xE2\x98\xBA", "\x01"},
      {"no glyph: the euro sign as its look-alike", "5 \xE2\x82\xAC", "5 EUR"},
      {"no glyph: CJK", "\xE6\x97\xA5\xE6\x9C\xAC", "\xFE\xFE"},
      {"a stray byte shows as its own glyph", "caf\x82 ok", "caf\x82 ok"},
  };
  for (const auto& c : cases) EXPECT_EQ(decoder.shown(c.bytes), c.shown) << c.what;
}

TEST(ViewerFileText, CodePage437ShowsEveryByteAsItIs) {
  FileTextDecoder decoder(FileText::Cp437);
  std::string all;
  // An int counter reaches 256 and ends the loop; an 8-bit one would wrap. The string also holds
  // byte 0.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(decoder.shown(all), all);
  EXPECT_EQ(decoder.fileBytes("Gr\x81\xE1" "e"), "Gr\x81\xE1" "e");
}

// fileBytes goes the opposite way to shown: glyph 81 becomes C3 BC, while ASCII and the tab stay
// single bytes.
TEST(ViewerFileText, ASearchTextHasItsUtf8BytesInAUtf8File) {
  FileTextDecoder decoder(FileText::Utf8);
  EXPECT_EQ(decoder.fileBytes("Gr\x81\xE1" "e\tx"), "Gr\xC3\xBC\xC3\x9F" "e\tx");
}

}  // namespace
}  // namespace shell

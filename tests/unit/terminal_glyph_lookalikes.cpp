// Code page 437 on a terminal without UTF-8: the alternate character set's
// lines and corners, ASCII look-alikes for the rest, and what a VT100, the
// Linux console and a terminal without an alternate set then show.
#include <gtest/gtest.h>

#include <string>

#include "terminal/glyph_lookalikes.h"
#include "platform/terminal/screen_writer.h"
#include "terminal_model.h"

namespace platform {
namespace {

using terminal::Lookalike;
using terminal::lookalikeOf;

TEST(GlyphLookalikes, EveryGlyphHasPrintableAsciiAndTheBoxDrawingHasLines) {
  for (int c = 0; c < 256; ++c) {
    const Lookalike look = lookalikeOf(static_cast<uint8_t>(c));
    EXPECT_TRUE(look.ascii >= 0x20 && look.ascii < 0x7F) << std::hex << c;
    if (c >= 0x20 && c < 0x7F) {
      EXPECT_EQ(look.ascii, static_cast<char>(c));
    }
    if (c >= 0xB3 && c <= 0xDA) {
      EXPECT_NE(look.acs, 0) << "box drawing " << std::hex << c;
    }
  }
  struct Case { uint8_t cp437; char acs, ascii; };
  const Case cases[] = {
      {0xC9, 'l', '+'}, {0xBB, 'k', '+'}, {0xC8, 'm', '+'}, {0xBC, 'j', '+'}, {0xCD, 'q', '='},
      {0xBA, 'x', '|'}, {0xC4, 'q', '-'}, {0xB3, 'x', '|'}, {0xCB, 'w', '+'}, {0xCE, 'n', '+'},
      {0xDB, '0', '#'}, {0xB1, 'a', '#'}, {0x82, 0, 'e'},   {0x9A, 0, 'U'},   {0xE1, 0, 'B'},
      {0x1A, '+', '>'}, {0x18, '-', '^'}, {0xF8, 'f', 'o'}, {0x00, 0, ' '},   {0xFF, 0, ' '},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lookalikeOf(c.cp437).acs, c.acs) << std::hex << int(c.cp437);
    EXPECT_EQ(lookalikeOf(c.cp437).ascii, c.ascii) << std::hex << int(c.cp437);
  }
}

// A double frame with text in it, and letters that are graphics in the
// alternate set ("qx") right after its corner.
Frame boxFrame() {
  Frame f;
  const std::string rows[] = {"\xC9\xCD\xCD\xCD\xBB", "\xBA\x82qx\xBA", "\xC8\xCD\xCD\xCD\xBCqlk"};
  for (int r = 0; r < 3; ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) f.at(r + 2, static_cast<int>(c) + 3) = {static_cast<uint8_t>(rows[r][c]), 0x1F};
  return f;
}

TEST(GlyphLookalikes, FramesLookLikeFramesWithoutUtf8) {
  const std::string vt100Pairs = "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
  // The frame's rows, then its second row after the change.
  struct Case { const char* terminal; GlyphForm form; std::string rows[4]; };
  const Case cases[] = {
      {"vt100", GlyphForm::fallback(vt100Pairs, "\x0E", "\x0F", "\x1B(B\x1B)0"), {"┌───┐", "│eqx│", "└───┘qlk", "│e─x│ m"}},
      {"linux", GlyphForm::fallback("++,,--..00``aaffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", "\x0E", "\x0F",
                                    "\x1B)0"),
       {"┌───┐", "│eqx│", "└───┘qlk", "│e─x│ m"}},
      {"xterm", GlyphForm::fallback(vt100Pairs, "\x1B(0", "\x1B(B", ""), {"┌───┐", "│eqx│", "└───┘qlk", "│e─x│ m"}},
      {"no alternate set", GlyphForm::fallback("", "", "", ""), {"+===+", "|eqx|", "+===+qlk", "|e-x| m"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terminal);
    ScreenWriter writer(ColourDepth::Sixteen, true, false, c.form);
    testkit::TerminalModel terminal(25, 80);
    const std::string out = writer.update(boxFrame());
    for (char b : out) EXPECT_LT(static_cast<unsigned char>(b), 0x80) << "a byte of UTF-8";
    terminal.feed(out);
    EXPECT_TRUE(terminal.unknown().empty()) << terminal.unknown()[0];
    for (int r = 0; r < 3; ++r) EXPECT_EQ(terminal.rowText(r + 2).substr(2, c.rows[r].size()), c.rows[r]);
    // A change inside the frame, then text after the frame.
    Frame f = boxFrame();
    f.at(3, 5) = {0xC4, 0x1F};
    f.at(3, 9) = {'m', 0x1F};
    terminal.feed(writer.update(f));
    EXPECT_EQ(terminal.rowText(3).substr(2, c.rows[3].size()), c.rows[3]);
  }
}

}  // namespace
}  // namespace platform

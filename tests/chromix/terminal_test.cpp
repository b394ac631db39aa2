// The terminal view: depth and modes, colour escapes, layout, the scaled-down
// half-cell picture and its encoding.
#include <gtest/gtest.h>

#include <string>

#include "graphics.h"
#include "program.h"
#include "screen_display.h"
#include "terminal.h"

namespace chromix {
namespace {

TEST(ChromixTerminalDepth, FromEnvironmentAndTerminfo) {
  EXPECT_EQ(colourDepth(nullptr, "truecolor", 8), ColourDepth::TrueColour);
  EXPECT_EQ(colourDepth(nullptr, "24bit", -1), ColourDepth::TrueColour);
  EXPECT_EQ(colourDepth("1", "truecolor", 256), ColourDepth::Mono);  // NO_COLOR wins
  EXPECT_EQ(colourDepth("", nullptr, 256), ColourDepth::Indexed256);  // an empty NO_COLOR does not count
  EXPECT_EQ(colourDepth(nullptr, nullptr, 256), ColourDepth::Indexed256);
  EXPECT_EQ(colourDepth(nullptr, "yes", 88), ColourDepth::Sixteen);
  EXPECT_EQ(colourDepth(nullptr, nullptr, 16), ColourDepth::Sixteen);
  EXPECT_EQ(colourDepth(nullptr, nullptr, 8), ColourDepth::Eight);
  EXPECT_EQ(colourDepth(nullptr, nullptr, 2), ColourDepth::Mono);
  EXPECT_EQ(colourDepth(nullptr, nullptr, -1), ColourDepth::Mono);
}

TEST(ChromixTerminalDepth, ModesShown) {
  for (ColourDepth d : {ColourDepth::Sixteen, ColourDepth::Indexed256, ColourDepth::TrueColour})
    for (const Mode& m : {Mode12, Mode9, Mode1, Mode2}) EXPECT_TRUE(depthShows(d, m));
  EXPECT_FALSE(depthShows(ColourDepth::Eight, Mode12));
  EXPECT_FALSE(depthShows(ColourDepth::Eight, Mode9));
  EXPECT_TRUE(depthShows(ColourDepth::Eight, Mode1));
  EXPECT_TRUE(depthShows(ColourDepth::Eight, Mode2));
  EXPECT_FALSE(depthShows(ColourDepth::Mono, Mode12));
  EXPECT_FALSE(depthShows(ColourDepth::Mono, Mode1));
  EXPECT_TRUE(depthShows(ColourDepth::Mono, Mode2));
}

TEST(ChromixTerminalColours, EscapeParameters) {
  EXPECT_EQ(colourParameters(ColourDepth::TrueColour, 6, false), "38;2;170;85;0");
  EXPECT_EQ(colourParameters(ColourDepth::TrueColour, 0, true), "48;2;0;0;0");
  EXPECT_EQ(colourParameters(ColourDepth::Indexed256, 6, false), "38;5;130");
  EXPECT_EQ(colourParameters(ColourDepth::Indexed256, 15, true), "48;5;231");
  EXPECT_EQ(colourParameters(ColourDepth::Indexed256, 0, true), "48;5;16");
  EXPECT_EQ(colourParameters(ColourDepth::Indexed256, 8, false), "38;5;240");
  EXPECT_EQ(colourParameters(ColourDepth::Sixteen, 1, false), "34");   // blue
  EXPECT_EQ(colourParameters(ColourDepth::Sixteen, 4, false), "31");   // red
  EXPECT_EQ(colourParameters(ColourDepth::Sixteen, 6, false), "33");   // brown
  EXPECT_EQ(colourParameters(ColourDepth::Sixteen, 9, false), "94");   // light blue
  EXPECT_EQ(colourParameters(ColourDepth::Sixteen, 14, true), "103");  // yellow
  EXPECT_EQ(colourParameters(ColourDepth::Sixteen, 0, true), "40");
  EXPECT_EQ(colourParameters(ColourDepth::Eight, 2, false), "32");
  EXPECT_EQ(colourParameters(ColourDepth::Eight, 15, false), "37");
  EXPECT_EQ(colourParameters(ColourDepth::Mono, 15, false), "");
}

TEST(ChromixTerminalLayout, FourByThreeAreaCentred) {
  const CellLayout l = layoutFor(80, 25);
  EXPECT_EQ(l.width, 67);  // 50 half-rows x 4/3
  EXPECT_EQ(l.heightHalves, 50);
  EXPECT_EQ(l.left, 6);
  EXPECT_EQ(l.topHalf, 0);
  const CellLayout narrow = layoutFor(40, 25);
  EXPECT_EQ(narrow.width, 40);
  EXPECT_EQ(narrow.heightHalves, 30);
  EXPECT_EQ(narrow.left, 0);
  EXPECT_EQ(narrow.topHalf, 10);
}

TEST(ChromixTerminalCanvas, ThinLinesStayVisible) {
  TerminalCanvas canvas;
  canvas.configure(80, 25, ColourDepth::TrueColour);
  Framebuffer fb(640, 480);
  fb.set(0, 0, 5);
  fb.set(639, 479, 9);
  fb.line(0, 240, 639, 240, 3);  // one pixel thick
  canvas.sample(fb);
  const CellLayout& l = canvas.layout();
  EXPECT_EQ(canvas.halfCell(l.left, 0), 5);
  EXPECT_EQ(canvas.halfCell(l.left + l.width - 1, 49), 9);
  EXPECT_EQ(canvas.halfCell(l.left + 1, 0), 0);
  int row = -1;
  for (int v = 0; v < 50; ++v)
    if (canvas.halfCell(l.left + 30, v) == 3) row = v;
  ASSERT_EQ(row, 25);
  for (int u = 0; u < l.width; ++u) EXPECT_EQ(canvas.halfCell(l.left + u, row), 3) << u;
  // The bars stay black.
  for (int v = 0; v < 50; ++v) {
    EXPECT_EQ(canvas.halfCell(l.left - 1, v), 0);
    EXPECT_EQ(canvas.halfCell(l.left + l.width, v), 0);
  }
}

TEST(ChromixTerminalCanvas, MostPixelsDecideTheColour) {
  TerminalCanvas canvas;
  canvas.configure(80, 25, ColourDepth::TrueColour);
  Framebuffer fb(640, 480);
  fb.set(1, 1, 2);
  fb.set(2, 1, 4);
  fb.set(3, 1, 4);
  canvas.sample(fb);
  EXPECT_EQ(canvas.halfCell(canvas.layout().left, 0), 4);
}

TEST(ChromixTerminalCanvas, ASymmetricPatternStaysSymmetric) {
  for (const Mode& mode : {Mode12, Mode9, Mode1, Mode2}) {
    for (uint32_t seed : {5u, 6u}) {
      FramebufferDisplay display;
      display.setMode(mode);
      Random random(seed);
      PointTables t;
      computePoints(t, mode, random);
      drawPattern(display, t, mode, random);
      // Column 0 and row 0 have no mirror image on the screen (W and H are
      // clipped): leave them out.
      Framebuffer fb = display.frame();
      for (int x = 0; x < fb.width(); ++x) fb.set(x, 0, 0);
      for (int y = 0; y < fb.height(); ++y) fb.set(0, y, 0);
      for (const auto& [cols, rows] : {std::pair{80, 25}, std::pair{132, 43}, std::pair{40, 12}}) {
        TerminalCanvas canvas;
        canvas.configure(cols, rows, ColourDepth::TrueColour);
        canvas.sample(fb);
        const CellLayout& l = canvas.layout();
        int lit = 0;
        for (int v = 0; v < l.heightHalves; ++v)
          for (int u = 0; u < l.width; ++u) {
            const uint8_t c = canvas.halfCell(l.left + u, l.topHalf + v);
            lit += c != 0;
            ASSERT_EQ(c, canvas.halfCell(l.left + l.width - 1 - u, l.topHalf + v)) << mode.number << " " << cols;
            ASSERT_EQ(c, canvas.halfCell(l.left + u, l.topHalf + l.heightHalves - 1 - v)) << mode.number;
          }
        EXPECT_GT(lit, 10);
      }
    }
  }
}

std::string encoded(ColourDepth depth, const Framebuffer& fb, const Palette& palette) {
  TerminalCanvas canvas;
  canvas.configure(80, 25, depth);
  canvas.sample(fb);
  std::string out;
  canvas.encode(palette, out);
  return out;
}

TEST(ChromixTerminalCanvas, HalfBlocksInTrueColour) {
  Framebuffer fb(640, 480);
  fb.line(0, 0, 639, 0, 6);    // top half of the first row: brown
  fb.line(0, 479, 639, 479, 1);  // bottom half of the last row: blue
  const std::string out = encoded(ColourDepth::TrueColour, fb, defaultPalette(Mode12));
  EXPECT_EQ(out.rfind("\x1b[0m\x1b[1;1H\x1b[48;2;0;0;0m ", 0), 0u) << out.substr(0, 40);
  EXPECT_NE(out.find("\x1b[38;2;170;85;0m\u2580"), std::string::npos) << out.substr(0, 200);
  EXPECT_NE(out.find("\x1b[38;2;0;0;170m\u2584"), std::string::npos);
  EXPECT_EQ(out.find("\x1b[2J"), std::string::npos);  // cells only
}

TEST(ChromixTerminalCanvas, OnlyChangedCellsAreRedrawn) {
  TerminalCanvas canvas;
  canvas.configure(80, 25, ColourDepth::Indexed256);
  Framebuffer fb(640, 480);
  canvas.sample(fb);
  std::string first;
  canvas.encode(defaultPalette(Mode12), first);
  EXPECT_GT(first.size(), 80u * 25);
  std::string again;
  canvas.encode(defaultPalette(Mode12), again);
  EXPECT_EQ(again, "\x1b[0m");
  fb.set(321, 241, 14);
  canvas.sample(fb);
  std::string one;
  canvas.encode(defaultPalette(Mode12), one);
  // One cell: placed, coloured (yellow on black), one glyph.
  EXPECT_EQ(one, "\x1b[0m\x1b[13;40H\x1b[38;5;227;48;5;16m\u2584");
  std::string full;
  canvas.encode(defaultPalette(Mode12), full, true);
  EXPECT_EQ(full.rfind("\x1b[0m\x1b[1;1H", 0), 0u);
  EXPECT_GT(full.size(), 80u * 25);
}

TEST(ChromixTerminalCanvas, MonochromeUsesShapesOnly) {
  Framebuffer fb(640, 200);
  fb.line(0, 0, 639, 0, 1);
  fb.line(0, 199, 639, 199, 1);
  fb.line(0, 100, 639, 100, 1);
  fb.line(0, 101, 639, 101, 1);
  fb.line(0, 102, 639, 102, 1);
  fb.line(0, 103, 639, 103, 1);
  const std::string out = encoded(ColourDepth::Mono, fb, defaultPalette(Mode2));
  EXPECT_EQ(out.find("38;"), std::string::npos);
  EXPECT_EQ(out.find("48;"), std::string::npos);
  EXPECT_NE(out.find("\u2580"), std::string::npos);
  EXPECT_NE(out.find("\u2584"), std::string::npos);
  // Only the reset and cursor placements are escapes.
  size_t pos = 0, escapes = 0;
  while ((pos = out.find('\x1b', pos)) != std::string::npos) {
    const size_t end = out.find_first_of("Hm", pos);
    ASSERT_NE(end, std::string::npos);
    if (out[end] == 'm') {
      EXPECT_EQ(out.substr(pos, end - pos + 1), "\x1b[0m");
    }
    ++escapes;
    pos = end;
  }
  EXPECT_GT(escapes, 0u);
}

TEST(ChromixTerminalCanvas, EightColours) {
  Framebuffer fb(320, 200);
  fb.line(0, 0, 319, 0, 2);  // red in palette 0
  Palette p = cgaPalette(0, 0);
  const std::string out = encoded(ColourDepth::Eight, fb, p);
  EXPECT_NE(out.find("\x1b[31m\u2580"), std::string::npos);
}

}  // namespace
}  // namespace chromix

// chromix's graphics platform: the framebuffer's clipped line, the colours,
// the random source; and the whole pattern drawn into the framebuffer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "graphics.h"
#include "program.h"
#include "screen_display.h"

namespace chromix {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// Collects the coordinates of the non-zero pixels. Colours are dropped and a set has no drawing
// order, so two pictures compare equal when they light the same places.
Pixels lit(const Framebuffer& fb) {
  Pixels p;
  for (int y = 0; y < fb.height(); ++y)
    for (int x = 0; x < fb.width(); ++x)
      if (fb.at(x, y)) p.insert({x, y});
  return p;
}

// Draws one line on a fresh w by h framebuffer. Colour 1 is used because lit() skips colour 0.
Pixels drawn(int w, int h, int x1, int y1, int x2, int y2) {
  Framebuffer fb(w, h);
  fb.line(x1, y1, x2, y2, 1);
  return lit(fb);
}

TEST(ChromixFramebuffer, ResetAndClear) {
  Framebuffer fb(640, 480);
  EXPECT_EQ(fb.width(), 640);
  EXPECT_EQ(fb.height(), 480);
  EXPECT_TRUE(lit(fb).empty());
  // A fill with a non-zero colour must reach both far corners; clear() without an argument then
  // goes back to 0.
  fb.clear(3);
  EXPECT_EQ(fb.at(0, 0), 3);
  EXPECT_EQ(fb.at(639, 479), 3);
  fb.clear();
  EXPECT_TRUE(lit(fb).empty());
}

TEST(ChromixFramebuffer, LinesIncludeBothEndsAndOnePixelAStep) {
  Framebuffer fb(640, 480);
  fb.line(10, 20, 110, 45, 7);
  const Pixels p = lit(fb);
  // 100 columns against 25 rows: x is the longer axis, so there is one pixel for each of the 101
  // columns from 10 to 110.
  EXPECT_EQ(p.size(), 101u);
  EXPECT_TRUE(p.count({10, 20}));
  EXPECT_TRUE(p.count({110, 45}));
  EXPECT_EQ(fb.at(10, 20), 7);
  // Steep lines step along y.
  EXPECT_EQ(drawn(640, 480, 5, 5, 8, 300).size(), 296u);
  // A line whose ends coincide is still one pixel, not none.
  EXPECT_EQ(drawn(640, 480, 3, 9, 3, 9).size(), 1u);
  EXPECT_EQ(drawn(640, 480, 0, 7, 639, 7).size(), 640u);
  EXPECT_EQ(drawn(640, 480, 7, 479, 7, 0).size(), 480u);
}

TEST(ChromixFramebuffer, ExactHalvesGoToTheEvenRowOrColumn) {
  // (0,0)-(2,1): at x = 1 the line is at y = 0.5, which goes to 0.
  EXPECT_EQ(drawn(8, 8, 0, 0, 2, 1), (Pixels{{0, 0}, {1, 0}, {2, 1}}));
  // The same line drawn backwards must send the tie at x = 1 to row 0 as well, so the rounding
  // cannot depend on the direction of travel.
  EXPECT_EQ(drawn(8, 8, 2, 1, 0, 0), (Pixels{{0, 0}, {1, 0}, {2, 1}}));
  // (0,1)-(2,2): at x = 1, y = 1.5 goes to 2.
  EXPECT_EQ(drawn(8, 8, 0, 1, 2, 2), (Pixels{{0, 1}, {1, 2}, {2, 2}}));
  // Steep: (1,0)-(2,2): at y = 1, x = 1.5 goes to 2.
  EXPECT_EQ(drawn(8, 8, 1, 0, 2, 2), (Pixels{{1, 0}, {2, 1}, {2, 2}}));
}

// A random coordinate can round up to the full width or height, so vertices on column W or row H
// are ordinary input and have to be clipped, not refused.
TEST(ChromixFramebuffer, ClipsAVertexOnColumnWOrRowH) {
  // Wholly on column W or row H: nothing is drawn.
  EXPECT_TRUE(drawn(640, 480, 640, 0, 640, 479).empty());
  EXPECT_TRUE(drawn(640, 480, 0, 480, 639, 480).empty());
  EXPECT_TRUE(drawn(640, 480, 640, 480, 640, 480).empty());
  // Ending one past the last pixel: everything up to it.
  EXPECT_EQ(drawn(640, 480, 630, 10, 640, 10).size(), 10u);
  EXPECT_EQ(drawn(640, 480, 20, 470, 20, 480).size(), 10u);
  // The slope is 480/640 = 0.75, so at x = 639 the line is at y = 479.25, which goes to 479. The
  // last visible pixel is therefore the corner itself.
  Pixels corner = drawn(640, 480, 0, 0, 640, 480);
  EXPECT_EQ(corner.size(), 640u);  // x = 0..639; (640, 480) is clipped
  EXPECT_TRUE(corner.count({639, 479}));
  for (const auto& [x, y] : corner) {
    ASSERT_LT(x, 640);
    ASSERT_LT(y, 480);
  }
  // Clipped lines keep the pixels they would have had unclipped.
  Framebuffer big(641, 481), small(640, 480);
  // The big framebuffer has the extra column and row, so these lines fit it whole. Moving an end
  // to the border before stepping would change the slope and shift pixels; the comparison over the
  // shared 640 by 480 area catches that.
  for (const auto& l : {std::array{640, 3, 17, 480}, std::array{0, 480, 640, 0}, std::array{640, 240, 600, 250},
                        std::array{5, 480, 9, 0}}) {
    big.clear();
    small.clear();
    big.line(l[0], l[1], l[2], l[3], 1);
    small.line(l[0], l[1], l[2], l[3], 1);
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) ASSERT_EQ(small.at(x, y), big.at(x, y)) << x << "," << y;
  }
  // Far outside: nothing, and no harm.
  EXPECT_TRUE(drawn(64, 48, -100, -5, -1, 30).empty());
  // Both ends are outside but the middle crosses the screen: columns 0 to 63 are lit.
  EXPECT_EQ(drawn(64, 48, -10, 10, 100, 10).size(), 64u);
}

// The symmetry of the whole pattern rests on this: a mirrored line must light exactly the mirrored
// pixels, whichever end it starts from.
TEST(ChromixFramebuffer, LinesAreTheSameBothWaysAndMirrorExactly) {
  Random random(99);
  const int w = 160, h = 120;
  for (int n = 0; n < 1500; ++n) {
    // next() is below 1, so multiplying by w + 1 and truncating gives 0 to w, column W included.
    // The framebuffers are one larger each way to hold it.
    const int x1 = static_cast<int>(random.next() * (w + 1)), y1 = static_cast<int>(random.next() * (h + 1));
    const int x2 = static_cast<int>(random.next() * (w + 1)), y2 = static_cast<int>(random.next() * (h + 1));
    const Pixels forward = drawn(w + 1, h + 1, x1, y1, x2, y2);
    ASSERT_EQ(forward, drawn(w + 1, h + 1, x2, y2, x1, y1)) << x1 << "," << y1 << " " << x2 << "," << y2;
    // Mirroring is exact because w and h are even, which keeps ties on matching pixels. With h =
    // 120, y = 0.5 goes to 0 and its mirror 119.5 goes to 120, which is 120 - 0. With an odd
    // height of 119, 118.5 would go to 118 instead of 119.
    Pixels mirroredX, mirroredY;
    for (const auto& [x, y] : forward) {
      mirroredX.insert({w - x, y});
      mirroredY.insert({x, h - y});
    }
    ASSERT_EQ(mirroredX, drawn(w + 1, h + 1, w - x1, y1, w - x2, y2));
    ASSERT_EQ(mirroredY, drawn(w + 1, h + 1, x1, h - y1, x2, h - y2));
  }
}

TEST(ChromixFramebuffer, LinesAreConnected) {
  Framebuffer fb(640, 480);
  fb.line(3, 400, 600, 17, 1);
  const Pixels p = lit(fb);
  for (const auto& [x, y] : p) {
    // The last column has no successor. Each other pixel needs a neighbour in the next column at
    // most one row away, as x is the longer axis here.
    if (x == 600) continue;
    const bool next = p.count({x + 1, y}) || p.count({x + 1, y - 1}) || p.count({x + 1, y + 1});
    ASSERT_TRUE(next) << x << "," << y;
  }
}

class ChromixWholePattern : public ::testing::TestWithParam<Mode> {};

TEST_P(ChromixWholePattern, IsSymmetricAboutBothCentreAxes) {
  const Mode mode = GetParam();
  // 86399 is the last second of a day and so the largest seed the clock gives.
  for (uint32_t seed : {1u, 2u, 3u, 86399u}) {
    FramebufferDisplay display;
    ASSERT_TRUE(display.setMode(mode));
    Random random(seed);
    PointTables t;
    // One generator serves both calls: the points are drawn from it first, then the colours, so
    // swapping the calls would give another picture.
    computePoints(t, mode, random);
    drawPattern(display, t, mode, random);
    const Framebuffer& fb = display.frame();
    ASSERT_EQ(fb.width(), mode.width);
    ASSERT_EQ(fb.height(), mode.height);
    size_t count = 0;
    // Column 0 and row 0 mirror onto column W and row H, which are clipped.
    for (int y = 1; y < mode.height; ++y)
      for (int x = 1; x < mode.width; ++x) {
        const uint8_t c = fb.at(x, y);
        ASSERT_EQ(c, fb.at(mode.width - x, y)) << "seed " << seed << " at " << x << "," << y;
        ASSERT_EQ(c, fb.at(x, mode.height - y)) << "seed " << seed << " at " << x << "," << y;
        // The bound is at least 2, so colour 1 is allowed even where a mode's colour count is
        // lower.
        ASSERT_LT(c, std::max(mode.colours, 2));
        count += c != 0;
      }
    // A blank frame is symmetric too; this keeps the test from passing on one.
    EXPECT_GT(count, 1000u);
  }
}

// The generator names each case after its mode number, such as Mode12, so a failure shows the
// mode.
INSTANTIATE_TEST_SUITE_P(Modes, ChromixWholePattern, ::testing::Values(Mode12, Mode9, Mode1, Mode2),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.number); });

TEST(ChromixColours, EgaPaletteHasItsStandardValues) {
  EXPECT_EQ(EgaColours[0], (Rgb{0, 0, 0}));
  EXPECT_EQ(EgaColours[1], (Rgb{0, 0, 0xAA}));
  // Brown is the exception among the dark colours: its green is 0x55, where the plain bit pattern
  // would give 0xAA.
  EXPECT_EQ(EgaColours[6], (Rgb{0xAA, 0x55, 0}));
  EXPECT_EQ(EgaColours[7], (Rgb{0xAA, 0xAA, 0xAA}));
  EXPECT_EQ(EgaColours[8], (Rgb{0x55, 0x55, 0x55}));
  EXPECT_EQ(EgaColours[14], (Rgb{0xFF, 0xFF, 0x55}));
  EXPECT_EQ(EgaColours[15], (Rgb{0xFF, 0xFF, 0xFF}));
}

TEST(ChromixColours, ModePalettes) {
  EXPECT_EQ(defaultPalette(Mode12).size(), 16);
  EXPECT_EQ(defaultPalette(Mode9).egaIndex(6), 6);
  // A palette maps the mode's colour numbers to EGA colours. Here colour 1 is shown as EGA 15,
  // white.
  EXPECT_EQ(defaultPalette(Mode2), (Palette{{0, 15}}));
  EXPECT_EQ(cgaPalette(0, 0), (Palette{{0, 2, 4, 6}}));  // green, red, brown
  EXPECT_EQ(cgaPalette(0, 1), (Palette{{0, 3, 5, 7}}));
  // The first argument is the background and becomes entry 0.
  EXPECT_EQ(cgaPalette(1, 0).egaIndex(0), 1);

  FramebufferDisplay display;
  EXPECT_FALSE(display.selectPalette(0, 0));  // no mode yet
  ASSERT_TRUE(display.setMode(Mode1));
  EXPECT_EQ(display.palette(), cgaPalette(0, 1));  // the BIOS default
  EXPECT_TRUE(display.selectPalette(0, 0));
  EXPECT_EQ(display.palette(), cgaPalette(0, 0));
  // Palette 1 is the default and 0 was just accepted; number 2 is refused although the mode is
  // right.
  EXPECT_FALSE(display.selectPalette(0, 2));
  ASSERT_TRUE(display.setMode(Mode12));
  EXPECT_FALSE(display.selectPalette(0, 0));  // not the four-colour mode
}

TEST(ChromixRandom, UniformInZeroToOneAndSeeded) {
  // a and b share a seed and must agree at each draw; c has another and must differ somewhere.
  Random a(42), b(42), c(43);
  double sum = 0;
  int low = 0;
  bool differs = false;
  for (int n = 0; n < 100000; ++n) {
    const float v = a.next();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    ASSERT_EQ(v, b.next());
    differs |= v != c.next();
    sum += v;
    // Counts the draws below a tenth. The mean alone would also accept values bunched around 0.5.
    low += v < 0.1f;
  }
  EXPECT_TRUE(differs);
  EXPECT_NEAR(sum / 100000, 0.5, 0.01);
  EXPECT_NEAR(low / 100000.0, 0.1, 0.01);
  // Seeding again after 100,000 draws must restart the sequence, with nothing left over from the
  // earlier state.
  a.seed(42);
  Random d(42);
  EXPECT_EQ(a.next(), d.next());
}

TEST(ChromixRandom, SecondsSinceMidnight) {
  const uint32_t s = secondsSinceMidnight();
  // A day has 24 x 60 x 60 = 86400 seconds, counted from 0.
  EXPECT_LT(s, 86400u);
}

}  // namespace
}  // namespace chromix

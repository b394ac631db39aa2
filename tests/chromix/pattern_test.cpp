// The pattern core on a recording device.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "program.h"
#include "recording_display.h"

namespace chromix {
namespace {

using test::LineCall;
using test::RecordingDisplay;
using test::ScriptedRandom;

// Takes the clock's place in runProgram, so that a test knows the seed and can work out the same
// random sequence itself.
uint32_t fixedClock() { return 12345; }

TEST(ChromixRounding, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(roundHalfEven(0.5f), 0);
  EXPECT_EQ(roundHalfEven(1.5f), 2);
  EXPECT_EQ(roundHalfEven(2.5f), 2);
  EXPECT_EQ(roundHalfEven(3.5f), 4);
  EXPECT_EQ(roundHalfEven(-0.5f), 0);
  EXPECT_EQ(roundHalfEven(-1.5f), -2);
  EXPECT_EQ(roundHalfEven(2.4999f), 2);
  EXPECT_EQ(roundHalfEven(2.5001f), 3);
  EXPECT_EQ(roundHalfEven(639.99994f), 640);
}

// Vertex i is stored at index [i][1], with i counted from 1. The six scripted values set vertices
// 1 to 3; the remaining draws come from the real generator behind the script.
TEST(ChromixPoints, VerticesAreRandomTimesWidthAndHeightRoundedHalfEven) {
  ScriptedRandom random;
  // 1/256 x 640 = 2.5 and 3/256 x 640 = 7.5 exactly; 0.25 x 480 = 120.
  random.values = {1.0f / 256, 0.25f, 3.0f / 256, 1.0f - 1.0f / 16777216.0f, 0.0f, 0.999f};
  PointTables t;
  placeVertices(t, Mode12, random);
  // 2.5 goes down to 2 while the 7.5 of vertex 2 goes up to 8: both are ties and both end on an
  // even number.
  EXPECT_EQ(t.x[1][1], 2);
  EXPECT_EQ(t.y[1][1], 120);
  EXPECT_EQ(t.x[2][1], 8);
  // The factor is the largest float below 1, so the product is just under 480 and rounds up to it.
  EXPECT_EQ(t.y[2][1], 480);  // one past the last row: drawn lines are clipped
  EXPECT_EQ(t.x[3][1], 0);
  EXPECT_EQ(t.y[3][1], 480);  // 0.999 x 480 = 479.52
  EXPECT_EQ(random.used, 30u);  // x then y for 15 vertices
  // Vertex 16 closes the polygon.
  EXPECT_EQ(t.x[16][1], t.x[1][1]);
  // The copy in row 16 lets edge 15 be computed like the others, from vertex i to vertex i + 1.
  EXPECT_EQ(t.y[16][1], t.y[1][1]);
}

TEST(ChromixPoints, EdgePointsStepOverThirtyStepsAndWrap) {
  PointTables t;
  Random random(1);
  // Fills all the vertices so that the other edges have real values; edge 1 is then overwritten
  // with numbers whose steps can be checked by hand.
  placeVertices(t, Mode12, random);
  t.x[1][1] = 0;
  t.y[1][1] = 100;
  t.x[2][1] = 15;   // sx = 0.5: exact halves at odd j
  t.y[2][1] = 40;   // sy = -2
  // The closing copy was made before vertex 1 was changed, so it has to be renewed here, or edge
  // 15 would end at the old place.
  t.x[16][1] = t.x[1][1];
  t.y[16][1] = t.y[1][1];
  computeEdgePoints(t);
  // Point j lies j steps from the vertex, not j - 1: point 2 is at 0 + 2 x 0.5 = 1. The checks
  // start at 2 because index 1 is where the vertex is kept.
  EXPECT_EQ(t.x[1][2], 1);
  EXPECT_EQ(t.x[1][3], 2);  // 1.5
  EXPECT_EQ(t.x[1][5], 2);  // 2.5
  EXPECT_EQ(t.x[1][7], 4);  // 3.5
  EXPECT_EQ(t.x[1][30], 15);  // point 30 lands on vertex 2
  for (int j = 2; j <= 30; ++j) EXPECT_EQ(t.y[1][j], 100 - 2 * j) << j;
  // Each edge's point 30 is its next vertex, give or take the conversion.
  for (int i = 1; i <= 15; ++i) {
    // A step is a thirtieth of the edge, which binary fractions often cannot hold exactly, so
    // thirty of them may round to the pixel beside the vertex.
    EXPECT_LE(std::abs(t.x[i][30] - t.x[i + 1][1]), 1) << i;
    EXPECT_LE(std::abs(t.y[i][30] - t.y[i + 1][1]), 1) << i;
  }
  // The wrap: edge 16 is edge 1.
  for (int j = 1; j <= 30; ++j) {
    // Lines join edge i to edge i + 1 at the same j. Edge 15 therefore needs a row 16 with all of
    // edge 1's points, not just its vertex.
    EXPECT_EQ(t.x[16][j], t.x[1][j]);
    EXPECT_EQ(t.y[16][j], t.y[1][j]);
  }
}

// An edge of no length has steps of 0. Its points must all stay on the vertex: 0.25 x 640 = 160
// and 0.5 x 480 = 240.
TEST(ChromixPoints, CoincidingVerticesGiveThirtyEqualPoints) {
  ScriptedRandom random;
  random.values = {0.25f, 0.5f, 0.25f, 0.5f};  // vertices 1 and 2 both at (160, 240)
  PointTables t;
  computePoints(t, Mode12, random);
  for (int j = 1; j <= 30; ++j) {
    EXPECT_EQ(t.x[1][j], 160) << j;
    EXPECT_EQ(t.y[1][j], 240) << j;
  }
}

// The eight lines of a step from its first, as the Part's table gives them.
std::vector<LineCall> mirrored(int x1, int y1, int x2, int y2, int c, int w, int h) {
  // The mirror of x is w - x, not w - 1 - x: in width 640, 100 goes to 540 and 0 goes to 640, the
  // clipped column.
  const int x1m = w - x1, x2m = w - x2, y1m = h - y1, y2m = h - y2;
  // The lines come in pairs, the second with the two y values exchanged. The pairs are the plain
  // one, the one mirrored in x, the one mirrored in y and the one mirrored in both. The tests
  // compare line by line, so this order matters.
  return {{x1, y1, x2, y2, c},     {x1, y2, x2, y1, c},     {x1m, y1, x2m, y2, c},
          {x1m, y2, x2m, y1, c},   {x1, y1m, x2, y2m, c},   {x1, y2m, x2, y1m, c},
          {x1m, y1m, x2m, y2m, c}, {x1m, y2m, x2m, y1m, c}};
}

TEST(ChromixPattern, OnePatternIs3600LinesInTheirOrderAndMirrorRules) {
  RecordingDisplay display;
  // Key test 0 finds nothing and lets one pattern through; key test 1 ends the program.
  display.keyAtTest = 1;  // no key before the first pattern, one before the second
  Random random;
  EXPECT_EQ(runProgram(display, random, fixedClock), 0);
  // 15 edges x 30 steps x 8 mirrored lines = 3600.
  ASSERT_EQ(display.lines.size(), 3600u);
  EXPECT_EQ(display.clears, std::vector<size_t>{0});  // cleared before drawing
  EXPECT_EQ(display.modesTried, std::vector<int>{12});
  EXPECT_TRUE(display.palettes.empty());  // the palette is selected in mode 1 only

  // The same pattern worked out from the tables, with the seed from the clock.
  Random again(fixedClock());
  PointTables t;
  // The replay must use the generator in the program's order: all the points first, then one
  // colour at the start of each edge. A draw out of place would shift the values after it.
  computePoints(t, Mode12, again);
  size_t n = 0;
  for (int i = 1; i <= 15; ++i) {
    const int c = edgeColour(Mode12, again);
    for (int j = 1; j <= 30; ++j) {
      const auto expected = mirrored(t.x[i][j], t.y[i][j], t.x[i + 1][j], t.y[i + 1][j], c, 640, 480);
      for (const LineCall& line : expected) {
        ASSERT_EQ(display.lines[n], line) << "line " << n << " edge " << i << " step " << j;
        ++n;
      }
    }
  }
}

// Works from the recorded lines alone: the first line of each group of eight predicts the other
// seven, so no point tables are needed.
TEST(ChromixPattern, EachStepIsEightMirroredLinesJoiningNeighbouringEdges) {
  RecordingDisplay display;
  display.keyAtTest = 3;
  Random random;
  runProgram(display, random, fixedClock);
  ASSERT_EQ(display.lines.size(), 3u * 3600);
  for (size_t p = 0; p < 3; ++p) {
    for (int i = 0; i < 15; ++i) {
      for (int j = 0; j < 30; ++j) {
        // Index of a step's first line. Pattern 1, edge 2, step 3, all counted from 0, is 3600 +
        // (2 x 30 + 3) x 8 = 4104.
        const size_t first = p * 3600 + (i * 30 + j) * 8;
        const LineCall& a = display.lines[first];
        const auto expected = mirrored(a.x1, a.y1, a.x2, a.y2, a.colour, 640, 480);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(display.lines[first + k], expected[k]);
        // Line 1 of edge i + 1 starts where line 1 of edge i ends.
        if (i < 14) {
          // 30 x 8 = 240 lines further on is the same step of the next edge.
          const LineCall& next = display.lines[first + 30 * 8];
          EXPECT_EQ(next.x1, a.x2);
          EXPECT_EQ(next.y1, a.y2);
        }
        // One colour an edge.
        EXPECT_EQ(a.colour, display.lines[p * 3600 + i * 240].colour);
      }
    }
    // The polygon is closed: edge 15 ends on edge 1.
    for (int j = 0; j < 30; ++j) {
      // The edge index 14 is edge 15, the last. Its far ends must be the near ends of edge 1 at
      // the same step.
      const LineCall& last = display.lines[p * 3600 + (14 * 30 + j) * 8];
      const LineCall& first = display.lines[p * 3600 + j * 8];
      EXPECT_EQ(last.x2, first.x1);
      EXPECT_EQ(last.y2, first.y1);
    }
  }
}

// One fallback case: the modes to refuse, the mode the program should then settle on, and the
// lowest and highest line colour expected there, both inclusive.
struct ModeCase {
  std::set<int> refused;
  Mode expected;
  int lowest, highest;
};

class ChromixColours : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ChromixColours, LineColoursStayWithinTheMode) {
  const ModeCase& mc = GetParam();
  RecordingDisplay display;
  display.refusedModes = mc.refused;
  // 40 patterns of 15 edges give 600 colour draws, plenty for each of 15 colours to turn up. The
  // fixed seed makes the outcome repeatable.
  display.keyAtTest = 40;
  Random random;
  runProgram(display, random, fixedClock);
  ASSERT_EQ(display.lines.size(), 40u * 3600);
  std::set<int> seen;
  for (const LineCall& l : display.lines) {
    seen.insert(l.colour);
    ASSERT_GE(l.x1, 0);
    // Equality is allowed, since a vertex may lie on column W or row H.
    ASSERT_LE(l.x1, mc.expected.width);
    ASSERT_GE(l.y2, 0);
    ASSERT_LE(l.y2, mc.expected.height);
  }
  // The set is sorted, so its ends are the extremes. The count check below then leaves no gap: 15
  // - 1 + 1 = 15 different colours.
  EXPECT_EQ(*seen.begin(), mc.lowest);
  EXPECT_EQ(*seen.rbegin(), mc.highest);
  EXPECT_EQ(static_cast<int>(seen.size()), mc.highest - mc.lowest + 1);
  EXPECT_FALSE(seen.count(0));  // the background is never drawn
}

INSTANTIATE_TEST_SUITE_P(Modes, ChromixColours,
                         ::testing::Values(ModeCase{{}, Mode12, 1, 15}, ModeCase{{12}, Mode9, 1, 15},
                                           ModeCase{{12, 9}, Mode1, 1, 3},
                                           ModeCase{{12, 9, 1}, Mode2, 1, 1}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.expected.number); });

TEST(ChromixColoursAtTheEnds, RandomZeroGivesOneAndRandomNearOneGivesTheTop) {
  // The largest float below 1. It must give the highest colour, not one beyond it.
  const float top = 1.0f - 1.0f / 16777216.0f;
  for (const auto& [mode, highest] : {std::pair{Mode12, 15}, std::pair{Mode9, 15}, std::pair{Mode1, 3},
                                      std::pair{Mode2, 1}}) {
    ScriptedRandom random;
    random.values = {0.0f, top};
    EXPECT_EQ(edgeColour(mode, random), 1);
    EXPECT_EQ(edgeColour(mode, random), highest);
  }
}

TEST(ChromixFallback, Mode12First) {
  RecordingDisplay display;
  // The key at the very first test ends the run before a pattern, leaving only the choice of mode
  // to look at.
  display.keyAtTest = 0;
  Random random;
  EXPECT_EQ(runProgram(display, random, fixedClock), 0);
  EXPECT_EQ(display.modesTried, std::vector<int>{12});
}

TEST(ChromixFallback, RefusedModesStepDown) {
  RecordingDisplay display;
  display.refusedModes = {12};
  display.keyAtTest = 1;
  Random random;
  runProgram(display, random, fixedClock);
  EXPECT_EQ(display.modesTried, (std::vector<int>{12, 9}));
  EXPECT_TRUE(display.palettes.empty());
  // Mode 9 has 350 rows; with the sizes of the refused mode 12 the lines would reach 480.
  for (const LineCall& l : display.lines) ASSERT_LE(std::max(l.y1, l.y2), 350);
}

TEST(ChromixFallback, ModeOneSelectsBackgroundZeroAndPaletteZero) {
  RecordingDisplay display;
  display.refusedModes = {12, 9};
  display.keyAtTest = 1;
  Random random;
  runProgram(display, random, fixedClock);
  EXPECT_EQ(display.modesTried, (std::vector<int>{12, 9, 1}));
  // Exactly one request, background 0 and palette 0, made after mode 1 was accepted.
  EXPECT_EQ(display.palettes, (std::vector<std::pair<int, int>>{{0, 0}}));
  for (const LineCall& l : display.lines) {
    ASSERT_LE(std::max(l.x1, l.x2), 320);
    ASSERT_LE(std::max(l.y1, l.y2), 200);
  }
}

// Mode 1 itself is accepted here, but it does not count as set until its palette is too; the
// refusal moves the program on to mode 2, where colour 1 is the only line colour.
TEST(ChromixFallback, RefusedPaletteStepsDownToModeTwo) {
  RecordingDisplay display;
  display.refusedModes = {12, 9};
  display.refusePalette = true;
  display.keyAtTest = 1;
  Random random;
  runProgram(display, random, fixedClock);
  EXPECT_EQ(display.modesTried, (std::vector<int>{12, 9, 1, 2}));
  ASSERT_EQ(display.lines.size(), 3600u);
  for (const LineCall& l : display.lines) ASSERT_EQ(l.colour, 1);
}

// Mode 1 is refused outright, so no palette is asked for.
TEST(ChromixFallback, OnlyModeTwoLeft) {
  RecordingDisplay display;
  display.refusedModes = {12, 9, 1};
  display.keyAtTest = 1;
  Random random;
  runProgram(display, random, fixedClock);
  EXPECT_EQ(display.modesTried, (std::vector<int>{12, 9, 1, 2}));
  EXPECT_TRUE(display.palettes.empty());
}

// With no mode left the program returns 1 after its message, before it clears, tests for a key or
// draws a random number. The scripted source is used because it counts its draws.
TEST(ChromixFallback, EveryModeRefusedPrintsCantSetMode) {
  RecordingDisplay display;
  display.refusedModes = {12, 9, 1, 2};
  ScriptedRandom random;
  EXPECT_EQ(runProgram(display, random, fixedClock), 1);
  EXPECT_EQ(display.modesTried, (std::vector<int>{12, 9, 1, 2}));
  EXPECT_EQ(display.printed, std::vector<std::string>{"Can't set mode"});
  EXPECT_TRUE(display.lines.empty());
  EXPECT_TRUE(display.clears.empty());
  EXPECT_EQ(display.keyTests, 0);
  EXPECT_EQ(random.used, 0u);
}

TEST(ChromixSeeding, SeededOnceFromTheClockAfterTheModeIsSet) {
  RecordingDisplay display;
  display.keyAtTest = 2;
  ScriptedRandom random;
  runProgram(display, random, fixedClock);
  // The scripted source only stores the seed. Its initial value, 0xFFFFFFFF, cannot be mistaken
  // for the clock's 12345.
  EXPECT_EQ(random.seeded, 12345u);
}

// The key test comes before the clear, so a key already waiting leaves the screen as it was.
TEST(ChromixKeys, KeyBeforeTheFirstPatternDrawsNothing) {
  RecordingDisplay display;
  display.keyAtTest = 0;
  Random random;
  EXPECT_EQ(runProgram(display, random, fixedClock), 0);
  EXPECT_TRUE(display.lines.empty());
  EXPECT_TRUE(display.clears.empty());
  EXPECT_EQ(display.keyTests, 1);
}

TEST(ChromixKeys, KeyPressedMidPatternEndsAfterThePattern) {
  RecordingDisplay display;
  display.keyAfterLines = 3600 + 1000;  // during the second pattern
  Random random;
  EXPECT_EQ(runProgram(display, random, fixedClock), 0);
  EXPECT_EQ(display.lines.size(), 7200u);
  EXPECT_EQ(display.clears, (std::vector<size_t>{0, 3600}));
  // The key test is made once before each pattern, never during one.
  EXPECT_EQ(display.linesAtKeyTest, (std::vector<long>{0, 3600, 7200}));
}

}  // namespace
}  // namespace chromix

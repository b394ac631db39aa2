#pragma once
// chromix (src/chromix), the colour-line graphics program that the shell
// may use as its blank program: the pattern (this file), its small graphics
// platform (graphics.h), its pacing, and its two screens, a window
// (window.h) or the terminal, drawn in half-block cells (terminal.h) on the
// terminal layer and the codec. It shares nothing else with the shell.
//
// The colour-line program itself: the start
// with the mode fallback 12 -> 9 -> 1 -> 2, the palette selection in mode 1,
// the seeding, and the pattern loop over the two point tables.
#include <array>
#include <cstdint>

#include "graphics.h"

namespace chromix {

inline constexpr int VertexCount = 15;                                // N
inline constexpr int StepCount = 30;                                  // S
inline constexpr int LinesPerPattern = VertexCount * StepCount * 8;  // 3,600

// The nearest integer, halves going to the even neighbour: the conversion
// used throughout the program.
int roundHalfEven(float value);

// The point tables X and Y, indexed by edge i and step j (0 to 35 each);
// only i = 1 to N + 1 and j = 1 to S are used. (i, 1) is vertex i; (i, j)
// for j >= 2 the j-th point along the edge from vertex i to vertex i + 1.
struct PointTables {
  std::array<std::array<int16_t, 36>, 36> x{};
  std::array<std::array<int16_t, 36>, 36> y{};
};

// Step 1: vertices 1-15 from random x W and random x H (x then y for each
// vertex), converted; vertex 16 closes the polygon.
void placeVertices(PointTables& t, const Mode& mode, RandomSource& random);
// Steps 2 and 3: the edge points from single-precision deltas over 30 steps,
// then the wrap of edge 16 onto edge 1.
void computeEdgePoints(PointTables& t);
// Steps 1-3: all the point arithmetic of one pattern.
void computePoints(PointTables& t, const Mode& mode, RandomSource& random);

// The colour of an edge: floor(random x (C - 1)) + 1.
int edgeColour(const Mode& mode, RandomSource& random);

// Steps 4 and 5: clear the screen and draw the 3,600 lines, one colour per
// edge, eight mirrored lines a step. Reads only integers from the tables.
void drawPattern(Display& display, const PointTables& t, const Mode& mode, RandomSource& random);

// Start and mode fallback: tries 12, 9, 1, 2 in turn (in mode 1 the palette
// selection belongs to the attempt). Sets `mode` to the one in force and
// returns true, or returns false when even mode 2 was refused.
bool setModeWithFallback(Display& display, Mode& mode);

// The text printed when no mode can be set.
inline constexpr const char* CantSetMode = "Can't set mode";

// The whole program: start, seeding from `clock` (seconds since midnight),
// then patterns until a key is waiting at the test before a pattern.
// Returns the exit code: 0 after a key, 1 after "Can't set mode".
int runProgram(Display& display, RandomSource& random, uint32_t (*clock)() = secondsSinceMidnight);

}  // namespace chromix

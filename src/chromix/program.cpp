/*
 * Draws random closed polygons as mirrored line patterns until a key arrives. runProgram settles
 * the mode first, since every coordinate and colour is scaled from it, then seeds the random
 * source once. Each pass refills the same point tables and draws from them. Vertices take their
 * random numbers before the edge colours do, so changing that order changes the picture a seed
 * gives.
 */
#include "program.h"

#include <cmath>

namespace chromix {

// Floor keeps this right below zero too: 2.5 gives 2, 3.5 gives 4, and -2.5 floors to the odd -3,
// then steps up to -2.
int roundHalfEven(float value) {
  const float lower = std::floor(value);
  const float fraction = value - lower;
  int n = static_cast<int>(lower);
  if (fraction > 0.5f || (fraction == 0.5f && (n & 1) != 0)) ++n;
  return n;
}

void placeVertices(PointTables& t, const Mode& mode, RandomSource& random) {
  const float w = static_cast<float>(mode.width), h = static_cast<float>(mode.height);
  for (int i = 1; i <= VertexCount; ++i) {
    // Rounding can give the full width or height, one past the last pixel, so the display has to
    // clip.
    t.x[i][1] = static_cast<int16_t>(roundHalfEven(random.next() * w));
    t.y[i][1] = static_cast<int16_t>(roundHalfEven(random.next() * h));
  }
  t.x[VertexCount + 1][1] = t.x[1][1];
  t.y[VertexCount + 1][1] = t.y[1][1];
}

void computeEdgePoints(PointTables& t) {
  const float steps = static_cast<float>(StepCount);
  for (int i = 1; i <= VertexCount; ++i) {
    const float x0 = t.x[i][1], y0 = t.y[i][1];
    const float dx = static_cast<float>(t.x[i + 1][1]) - x0;
    const float dy = static_cast<float>(t.y[i + 1][1]) - y0;
    const float sx = dx / steps, sy = dy / steps;
    // Step j lies j/30 along the edge: from 0 to 300, j = 2 gives 20 and j = 30 gives 300, the
    // next vertex.
    for (int j = 2; j <= StepCount; ++j) {
      const float fj = static_cast<float>(j);
      t.x[i][j] = static_cast<int16_t>(roundHalfEven(x0 + fj * sx));
      t.y[i][j] = static_cast<int16_t>(roundHalfEven(y0 + fj * sy));
    }
  }
  // drawPattern pairs edge 15 with row 16 at every step, so the whole row is needed, not just its
  // vertex.
  for (int j = 1; j <= StepCount; ++j) {
    t.x[VertexCount + 1][j] = t.x[1][j];
    t.y[VertexCount + 1][j] = t.y[1][j];
  }
}

void computePoints(PointTables& t, const Mode& mode, RandomSource& random) {
  placeVertices(t, mode, random);
  computeEdgePoints(t);
}

int edgeColour(const Mode& mode, RandomSource& random) {
  // With 16 colours this gives 1 to 15, never background 0; with one colour it is always 1.
  const float scaled = random.next() * static_cast<float>(mode.colours - 1);
  return static_cast<int>(std::floor(scaled)) + 1;
}

void drawPattern(Display& display, const PointTables& t, const Mode& mode, RandomSource& random) {
  const int w = mode.width, h = mode.height;
  display.clear();
  for (int i = 1; i <= VertexCount; ++i) {
    const int c = edgeColour(mode, random);
    for (int j = 1; j <= StepCount; ++j) {
      const int x1 = t.x[i][j], y1 = t.y[i][j];
      const int x2 = t.x[i + 1][j], y2 = t.y[i + 1][j];
      const int x1m = w - x1, x2m = w - x2, y1m = h - y1, y2m = h - y2;
      display.line(x1, y1, x2, y2, c);
      // Swapping the y values gives the other diagonal of the same box.
      display.line(x1, y2, x2, y1, c);
      display.line(x1m, y1, x2m, y2, c);
      display.line(x1m, y2, x2m, y1, c);
      display.line(x1, y1m, x2, y2m, c);
      display.line(x1, y2m, x2, y1m, c);
      display.line(x1m, y1m, x2m, y2m, c);
      display.line(x1m, y2m, x2m, y1m, c);
    }
  }
}

bool setModeWithFallback(Display& display, Mode& mode) {
  static constexpr Mode order[] = {Mode12, Mode9, Mode1, Mode2};
  for (const Mode& candidate : order) {
    // Set before the attempt, so after total failure the caller's mode holds the last candidate.
    mode = candidate;
    if (!display.setMode(mode)) continue;
    if (mode.number == 1 && !display.selectPalette(0, 0)) continue;
    return true;
  }
  return false;
}

int runProgram(Display& display, RandomSource& random, uint32_t (*clock)()) {
  Mode mode = Mode12;
  if (!setModeWithFallback(display, mode)) {
    display.printLine(CantSetMode);
    return 1;
  }
  random.seed(clock());
  PointTables tables;
  // A key pressed during a pattern takes effect only once that pattern is finished.
  while (!display.readKey()) {
    computePoints(tables, mode, random);
    drawPattern(display, tables, mode, random);
  }
  return 0;
}

}  // namespace chromix

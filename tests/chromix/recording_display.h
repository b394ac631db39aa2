#pragma once
// A recording device for the pattern core: it accepts or refuses modes as a
// test says, records every call in order, and has a key waiting once a set
// number of lines has been drawn.
#include <set>
#include <string>
#include <vector>

#include "graphics.h"

namespace chromix::test {

struct LineCall {
  int x1, y1, x2, y2, colour;
  bool operator==(const LineCall&) const = default;
};

class RecordingDisplay : public Display {
 public:
  std::set<int> refusedModes;      // mode numbers setMode refuses
  bool refusePalette = false;      // selectPalette refuses
  long keyAfterLines = -1;         // a key is waiting once this many lines are drawn (-1: never)
  int keyAtTest = -1;              // ... or at this key test (0 = the first)

  std::vector<int> modesTried;
  std::vector<std::pair<int, int>> palettes;
  std::vector<std::string> printed;
  std::vector<LineCall> lines;
  std::vector<size_t> clears;      // lines drawn before each clear
  int keyTests = 0;
  std::vector<long> linesAtKeyTest;

  bool setMode(const Mode& mode) override {
    modesTried.push_back(mode.number);
    return !refusedModes.count(mode.number);
  }
  bool selectPalette(int background, int palette) override {
    palettes.emplace_back(background, palette);
    return !refusePalette;
  }
  void clear() override { clears.push_back(lines.size()); }
  void line(int x1, int y1, int x2, int y2, int colour) override {
    lines.push_back({x1, y1, x2, y2, colour});
  }
  bool readKey() override {
    const int test = keyTests++;
    linesAtKeyTest.push_back(static_cast<long>(lines.size()));
    if (keyAtTest >= 0 && test >= keyAtTest) return true;
    if (keyAfterLines >= 0 && static_cast<long>(lines.size()) >= keyAfterLines) return true;
    return false;
  }
  void printLine(std::string_view text) override { printed.emplace_back(text); }
};

// A random source that hands out given values first, then a real generator's.
class ScriptedRandom : public RandomSource {
 public:
  std::vector<float> values;
  size_t used = 0;
  uint32_t seeded = 0xFFFFFFFF;
  Random rest{7};
  void seed(uint32_t value) override { seeded = value; }
  float next() override { return used < values.size() ? values[used++] : (++used, rest.next()); }
};

}  // namespace chromix::test

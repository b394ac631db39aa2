// Raw pattern drawing without pacing: chromix's rasteriser drawing one
// pattern's 3,600 lines into the mode-12 framebuffer, side by side with
// SDL2's software renderer drawing the same lines into an 8-bit surface.
// Reports patterns per second for each and the ratio.
//
//   build/bin/bench_chromix_raster [--benchmark_repetitions=5 ...]
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "graphics.h"
#include "program.h"
#include "screen_display.h"

namespace {

using namespace chromix;

// Records one pattern's lines (with its clear) so both rasterisers get the
// very same 3,600 lines.
class Recorder : public Display {
 public:
  struct Line {
    int x1, y1, x2, y2, colour;
  };
  std::vector<Line> lines;
  bool setMode(const Mode&) override { return true; }
  bool selectPalette(int, int) override { return true; }
  void clear() override { lines.clear(); }
  void line(int x1, int y1, int x2, int y2, int colour) override { lines.push_back({x1, y1, x2, y2, colour}); }
  bool readKey() override { return false; }
  void printLine(std::string_view) override {}
};

const std::vector<Recorder::Line>& patternLines() {
  static const std::vector<Recorder::Line> lines = [] {
    Recorder recorder;
    Random random(20240601);
    PointTables t;
    computePoints(t, Mode12, random);
    drawPattern(recorder, t, Mode12, random);
    return recorder.lines;
  }();
  return lines;
}

// Ours: the whole drawing step of a pattern through the program's own
// drawPattern into the mode-12 framebuffer (clear + 3,600 lines, no pacing).
void BM_ChromixRasteriser(benchmark::State& state) {
  FramebufferDisplay display;
  display.setMode(Mode12);
  Random random(20240601);
  PointTables t;
  computePoints(t, Mode12, random);
  const Random afterPoints = random;
  for (auto _ : state) {
    Random colours = afterPoints;
    drawPattern(display, t, Mode12, colours);
    benchmark::DoNotOptimize(display.frame().data());
    benchmark::ClobberMemory();
  }
  state.counters["patterns/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// SDL2: the same lines through SDL_CreateSoftwareRenderer on an 8-bit
// (INDEX8) 640 x 480 surface with the EGA palette; colour set per line,
// clear, draw, flush each pattern. state.range(0) picks SDL's line method
// (SDL_HINT_RENDER_LINE_METHOD): 0 = its default, 2 = native surface lines.
void BM_Sdl2SoftwareRenderer(benchmark::State& state) {
  const std::string method = std::to_string(state.range(0));
  SDL_SetHint(SDL_HINT_RENDER_LINE_METHOD, method.c_str());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 8, SDL_PIXELFORMAT_INDEX8);
  if (!surface) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Color colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = {EgaColours[i].r, EgaColours[i].g, EgaColours[i].b, 255};
  SDL_SetPaletteColors(surface->format->palette, colours, 0, 16);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    state.SkipWithError(SDL_GetError());
    return;
  }
  const auto& lines = patternLines();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    int current = -1;
    for (const auto& l : lines) {
      if (l.colour != current) {
        const Rgb c = EgaColours[l.colour];
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
        current = l.colour;
      }
      SDL_RenderDrawLine(renderer, l.x1, l.y1, l.x2, l.y2);
    }
    SDL_RenderFlush(renderer);
    benchmark::DoNotOptimize(surface->pixels);
    benchmark::ClobberMemory();
  }
  state.counters["patterns/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

BENCHMARK(BM_ChromixRasteriser)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sdl2SoftwareRenderer)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// The console output, and the patterns/s of each run kept for the ratio.
class RateReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> rates;
  std::set<std::string> medians;
  void ReportRuns(const std::vector<Run>& runs) override {
    // One figure a benchmark: its run, or with repetitions the median.
    for (const Run& run : runs) {
      const auto it = run.counters.find("patterns/s");
      if (it == run.counters.end()) continue;
      const std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") rates[name] = it->second, medians.insert(name);
      } else if (!medians.count(name)) {
        rates[name] = it->second;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The lines of the pattern: sanity.
  std::printf("one pattern: %zu lines, mode 12 (640 x 480), 8-bit framebuffer\n", patternLines().size());
  RateReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto ours = reporter.rates.find("BM_ChromixRasteriser");
  if (ours == reporter.rates.end()) return 0;
  std::printf("\npatterns per second\n");
  std::printf("  %-44s %10.0f\n", "chromix rasteriser", ours->second);
  for (const auto& [name, rate] : reporter.rates) {
    if (name == ours->first) continue;
    const std::string label = name == "BM_Sdl2SoftwareRenderer/0"
                                  ? "SDL2 software renderer (default line method)"
                                  : name == "BM_Sdl2SoftwareRenderer/2" ? "SDL2 software renderer (native lines)" : name;
    std::printf("  %-44s %10.0f   ratio chromix/SDL2 %.2f\n", label.c_str(), rate, ours->second / rate);
  }
  return 0;
}

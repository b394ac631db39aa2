// Start-up of the shell to its first complete menu frame, on the sim host:
// everything the shell does before it first waits for input, in a menu
// directory alone and among 100 and 1000 other files (a shared directory of
// documents, say), where the files the shell looks for and does not find
// are looked up in one reading of the directory.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sim_host.h"
#include "platform/virtual_pc.h"
#include "shell/porticor.h"

namespace {

std::string padded(const std::string& s, size_t n) {
  std::string r = s.substr(0, n);
  r.resize(n, ' ');
  return r;
}

// A sixteen-option menu and `others` other files in a directory of its own.
std::string makeMenuDirectory(int others) {
  char name[] = "/tmp/porticor-bench-XXXXXX";
  std::string dir = ::mkdtemp(name);
  std::ofstream mnu(dir + "/MENU.MNU", std::ios::binary);
  for (int k = 1; k <= 16; ++k) {
    std::string commands = padded("echo option " + std::to_string(k), 60) + std::string(540, ' ');
    mnu << padded("Option " + std::to_string(k), 25) << commands
        << padded("Runs option " + std::to_string(k), 50) << padded("", 25);
  }
  for (int k = 0; k < others; ++k) std::ofstream(dir + "/document-" + std::to_string(k) + ".txt") << k;
  return dir;
}

void StartUpToFirstFrame(benchmark::State& state) {
  std::string dir = makeMenuDirectory(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    platform::SimHost host;
    host.setTimeLimit(0);  // the first wait for input ends the run
    platform::VirtualPc pc(host, dir);
    shell::Porticor porticor(pc);
    try {
      porticor.run();
    } catch (const platform::SimTimeLimitReached&) {
    }
    benchmark::DoNotOptimize(pc.video().character(2, 35));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(StartUpToFirstFrame)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Start-up of the shell to its first complete menu frame, on the sim host:
// everything the shell does before it first waits for input.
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

// A sixteen-option menu in a directory of its own.
std::string makeMenuDirectory() {
  char name[] = "/tmp/porticor-bench-XXXXXX";
  std::string dir = ::mkdtemp(name);
  std::ofstream mnu(dir + "/MENU.MNU", std::ios::binary);
  for (int k = 1; k <= 16; ++k) {
    std::string commands = padded("echo option " + std::to_string(k), 60) + std::string(540, ' ');
    mnu << padded("Option " + std::to_string(k), 25) << commands
        << padded("Runs option " + std::to_string(k), 50) << padded("", 25);
  }
  return dir;
}

void StartUpToFirstFrame(benchmark::State& state) {
  std::string dir = makeMenuDirectory();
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
BENCHMARK(StartUpToFirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

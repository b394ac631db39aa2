// Start-up to the first frame on the sim host in a menu directory that
// holds other files too (a shared directory of documents, say): the files
// the shell looks for and does not find are looked up in one reading of
// the directory, however many files it holds.
#include <benchmark/benchmark.h>
#include <stdlib.h>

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

// A one-option menu and `others` other files in a directory of its own.
std::string makeMenuDirectory(int others) {
  char name[] = "/tmp/porticor-bench-XXXXXX";
  std::string dir = ::mkdtemp(name);
  std::ofstream(dir + "/MENU.MNU", std::ios::binary)
      << padded("Option", 25) << padded("echo option", 600) << padded("Runs it", 50) << padded("", 25);
  for (int k = 0; k < others; ++k) std::ofstream(dir + "/document-" + std::to_string(k) + ".txt") << k;
  return dir;
}

void StartUpAmongOtherFiles(benchmark::State& state) {
  const std::string dir = makeMenuDirectory(static_cast<int>(state.range(0)));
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
BENCHMARK(StartUpAmongOtherFiles)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

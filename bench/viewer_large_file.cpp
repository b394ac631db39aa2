// The file viewer on a 1 GB text file of long and short lines, on the sim
// host: the time to the first page, the time for PgDn to reach line 10,000,
// and the peak memory against the shell's own without the viewer. The file
// is written into a temporary directory of its own and removed afterwards.
//
//   bench_viewer_large_file --write FILE   only writes that file, for
//                                          bench/compare.sh
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sim_host.h"
#include "platform/virtual_pc.h"
#include "shell/porticor.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint64_t FileBytes = 1ULL << 30;
constexpr int PageDownsToLine10000 = (10000 - 14) / 14 + 1;

double millisSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The peak resident size since the last reset (VmHWM), in KB.
long peakRssKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Starts a new peak from the present size, so that what writing the file
// took is not counted.
void resetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::string padded(const std::string& s, size_t n) {
  std::string r = s.substr(0, n);
  r.resize(n, ' ');
  return r;
}

// MENU.MNU with one option that views the file through a "%" command line.
void writeMenu(const std::string& dir) {
  std::ofstream mnu(dir + "/MENU.MNU", std::ios::binary);
  mnu << padded("View the big file", 25) << padded("%big.txt", 60) << std::string(540, ' ')
      << padded("A gigabyte of text", 50) << padded("", 25);
}

// One line of a gigabyte, without a line end: the worst case of the line
// reader, which must read all of it to find where it ends.
void writeOneLineFile(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  const std::string chunk(1 << 20, 'x');
  for (uint64_t written = 0; written < FileBytes; written += chunk.size()) out << chunk;
}

// Numbered lines: nine short ones, then one of 3,000 characters with tabs,
// until the file holds a gigabyte.
void writeBigFile(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  std::string longTail;
  for (int i = 0; i < 300; ++i) longTail += "long\tline ";
  std::string chunk;
  uint64_t written = 0;
  for (uint64_t line = 1; written < FileBytes; ++line) {
    char number[16];
    std::snprintf(number, sizeof number, "%08llu ", static_cast<unsigned long long>(line));
    chunk += number;
    chunk += line % 10 == 0 ? longTail : "a short line of text";
    chunk += "\r\n";
    if (chunk.size() >= (1 << 20)) {
      out << chunk;
      written += chunk.size();
      chunk.clear();
    }
  }
}

struct Run {
  platform::SimHost host;
  platform::VirtualPc pc;
  shell::Porticor porticor;
  explicit Run(const std::string& dir) : pc(host, dir), porticor(pc) {}
  void run() {
    host.setTimeLimitAfterLastEvent(1);
    try {
      porticor.run();
    } catch (const platform::SimTimeLimitReached&) {
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--write") {
    writeBigFile(argv[2]);
    return 0;
  }
  char name[] = "/tmp/porticor-viewer-bench-XXXXXX";
  if (!::mkdtemp(name)) return 1;
  const std::string dir = name;
  writeMenu(dir);
  writeBigFile(dir + "/big.txt");
  std::printf("file: %.0f MB\n", static_cast<double>(std::filesystem::file_size(dir + "/big.txt")) / (1 << 20));

  // The shell alone: start-up, the menu, a second of waiting.
  resetPeakRss();
  {
    Run menuOnly(dir);
    menuOnly.run();
  }
  const long menuRssKb = peakRssKb();

  resetPeakRss();
  Run viewing(dir);
  Clock::time_point start;
  double firstPageMs = 0, pageDownsMs = 0;
  std::string firstRow, bottomRow;
  viewing.host.at(1).call([&](platform::VirtualPc&) { start = Clock::now(); }).type("1");
  viewing.host.at(2).call([&](platform::VirtualPc& pc) {
    firstPageMs = millisSince(start);
    for (int c = 9; c < 9 + 66; ++c) firstRow += static_cast<char>(pc.video().character(7, c));
    start = Clock::now();
  });
  viewing.host.at(2.5);
  for (int i = 0; i < PageDownsToLine10000; ++i) viewing.host.press(platform::scan::PageDown);
  viewing.host.at(200).call([&](platform::VirtualPc& pc) {
    pageDownsMs = millisSince(start);
    for (int c = 9; c < 9 + 8; ++c) bottomRow += static_cast<char>(pc.video().character(20, c));
  });
  viewing.host.at(201).press(platform::scan::Esc);
  viewing.run();
  const long viewerRssKb = peakRssKb();

  // The same gigabyte as one line: only its first 32,767 characters are held.
  writeOneLineFile(dir + "/big.txt");
  resetPeakRss();
  Run oneLine(dir);
  double oneLineMs = 0;
  oneLine.host.at(1).call([&](platform::VirtualPc&) { start = Clock::now(); }).type("1");
  oneLine.host.at(2).call([&](platform::VirtualPc&) { oneLineMs = millisSince(start); }).press(platform::scan::Esc);
  oneLine.run();
  const long oneLineRssKb = peakRssKb();

  std::filesystem::remove_all(dir);

  std::printf("first page: %.2f ms (top row \"%.20s...\")\n", firstPageMs, firstRow.c_str());
  std::printf("%d x PgDn to line %s: %.2f ms (%.3f ms each)\n", PageDownsToLine10000, bottomRow.c_str(), pageDownsMs,
              pageDownsMs / PageDownsToLine10000);
  std::printf("peak RSS: menu alone %ld KB, with the viewer %ld KB (+%ld KB)\n", menuRssKb, viewerRssKb,
              viewerRssKb - menuRssKb);
  std::printf("a 1 GB line: first page %.0f ms, peak RSS %ld KB (+%ld KB)\n", oneLineMs, oneLineRssKb,
              oneLineRssKb - menuRssKb);
  return bottomRow == "00010000" ? 0 : 2;
}

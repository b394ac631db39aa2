// The file viewer on a 1 GB text file of long and short lines, on the sim
// host: the time to the first page, the time for PgDn to reach line 10,000,
// End and a search to the last line, and the peak memory against the
// shell's own without the viewer; then the first page of a 2 GB line
// without an end. The files are written into a temporary directory of their
// own and removed afterwards.
//
//   bench_viewer_large_file --write FILE [GB]   only writes that file (of
//                                               1 GB unless said), for
//                                               bench/compare.sh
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

constexpr uint64_t Gigabyte = 1ULL << 30;
constexpr int PageDownsToLine10000 = (10000 - 14) / 14 + 1;
const std::string LastLine = "the needle, on the last line";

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

// Two gigabytes of one line without an end, sparse (no room on the disk):
// the worst case of the line reader, which must read all of it to find
// where the line ends.
void writeOneLineFile(const std::string& path) {
  std::ofstream(path, std::ios::binary) << "The first line runs on";
  std::filesystem::resize_file(path, 2 * Gigabyte);
}

// Numbered lines: nine short ones, then one of 3,000 characters with tabs,
// until the file holds that many gigabytes; then the one line that holds
// the needle a search looks for.
void writeBigFile(const std::string& path, uint64_t gigabytes = 1) {
  std::ofstream out(path, std::ios::binary);
  std::string longTail;
  for (int i = 0; i < 300; ++i) longTail += "long\tline ";
  std::string chunk;
  uint64_t written = 0;
  for (uint64_t line = 1; written < gigabytes * Gigabyte; ++line) {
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
  out << chunk << LastLine << "\r\n";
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
  if ((argc == 3 || argc == 4) && std::string(argv[1]) == "--write") {
    writeBigFile(argv[2], argc == 4 ? std::stoull(argv[3]) : 1);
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
  // Where line 10,000 is on the screen; then End, and a search from the top
  // for the text of the last line.
  auto textRow = [](platform::VirtualPc& pc, int row) {
    std::string text;
    for (int c = 9; c < 9 + 66; ++c) text += static_cast<char>(pc.video().character(row, c));
    return text;
  };
  int line10000Row = 0;
  double endMs = 0, searchMs = 0;
  std::string endRow, foundRow;
  viewing.host.at(200).call([&](platform::VirtualPc& pc) {
    pageDownsMs = millisSince(start);
    for (int r = 7; r <= 20; ++r)
      if (textRow(pc, r).rfind("00010000 ", 0) == 0) line10000Row = r;
  });
  viewing.host.at(201).call([&](platform::VirtualPc&) { start = Clock::now(); }).press(platform::scan::End);
  viewing.host.at(202).call([&](platform::VirtualPc& pc) {
    endMs = millisSince(start);
    endRow = textRow(pc, 20);
  });
  viewing.host.at(202.5).press(platform::scan::Home);
  viewing.host.at(203)
      .call([&](platform::VirtualPc&) { start = Clock::now(); })
      .key({platform::scan::F, platform::mod::Ctrl, 0})
      .type("needle\r");
  viewing.host.at(204).call([&](platform::VirtualPc& pc) {
    searchMs = millisSince(start);
    foundRow = textRow(pc, 7);
  });
  viewing.host.at(205).press(platform::scan::Esc);
  viewing.run();
  const long viewerRssKb = peakRssKb();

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
  std::printf("%d x PgDn, line 10,000 on row %d: %.2f ms (%.3f ms each)\n", PageDownsToLine10000, line10000Row,
              pageDownsMs, pageDownsMs / PageDownsToLine10000);
  std::printf("End: %.2f ms (bottom row \"%.28s\")\n", endMs, endRow.c_str());
  std::printf("search from the top to the last line: %.0f ms (top row \"%.28s\")\n", searchMs, foundRow.c_str());
  std::printf("peak RSS: menu alone %ld KB, with the viewer %ld KB (+%ld KB)\n", menuRssKb, viewerRssKb,
              viewerRssKb - menuRssKb);
  std::printf("a 2 GB line without an end: the whole first page %.0f ms, peak RSS %ld KB (+%ld KB)\n", oneLineMs,
              oneLineRssKb, oneLineRssKb - menuRssKb);
  const bool right = line10000Row == 10 && endRow.rfind(LastLine, 0) == 0 && foundRow.rfind(LastLine, 0) == 0;
  return right ? 0 : 2;
}

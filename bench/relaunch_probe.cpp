// One side of a tmux pane for bench/compare.sh's relaunch cycle, run as
//
//   tmux pipe-pane -IO -t PANE 'bench_relaunch_probe KEY TURNS FILE'
//
// so that what the pane's program writes is this program's input and what
// this program writes is typed into the pane. Each turn types KEY (a C
// escape such as "1" or "\r" is taken as written) and notes, in
// microseconds, the time from the key to the last byte of the redraw that
// follows it: the first moment after which the pane stays quiet for a while.
// No extra process or tmux client stands between the key and the clock.
// A turn starts early in a second and ends long before the next, so that a
// clock on the menu, which changes at the turn of the second, never adds
// its bytes to one. One line per turn is added to FILE; the first turns warm
// up and are not written.
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using Micros = std::chrono::microseconds;

constexpr int kWarmUpTurns = 3;
constexpr int kQuietMillis = 120;

std::string unescape(const char* text) {
  std::string key;
  for (const char* p = text; *p; ++p) {
    if (*p != '\\' || !p[1]) {
      key += *p;
      continue;
    }
    switch (*++p) {
      case 'r': key += '\r'; break;
      case 'n': key += '\n'; break;
      case 'e': key += '\x1b'; break;
      default: key += *p; break;
    }
  }
  return key;
}

// Reads whatever arrives until none has for `quietMillis`; returns the time
// of the last read that brought bytes (or `since` when none did).
Clock::time_point readUntilQuiet(Clock::time_point since, int quietMillis) {
  Clock::time_point last = since;
  char buffer[65536];
  for (;;) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (poll(&p, 1, quietMillis) <= 0) return last;
    ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) std::exit(1);  // the pane has gone
    last = Clock::now();
  }
}

// Waits until the wall clock is early in a second, after the turn of it.
void waitForEarlyInASecond() {
  for (;;) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto fraction = std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000;
    if (fraction >= 60 && fraction < 600) return;
    readUntilQuiet(Clock::now(), fraction < 60 ? 10 : 1000 - static_cast<int>(fraction) + 60);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: bench_relaunch_probe KEY TURNS FILE\n");
    return 2;
  }
  const std::string key = unescape(argv[1]);
  const int turns = std::atoi(argv[2]);
  FILE* out = std::fopen(argv[3], "a");
  if (!out) return 1;
  readUntilQuiet(Clock::now(), 300);  // the menu drawn before the first key
  for (int turn = -kWarmUpTurns; turn < turns; ++turn) {
    waitForEarlyInASecond();
    Clock::time_point typed = Clock::now();
    if (write(STDOUT_FILENO, key.data(), key.size()) != static_cast<ssize_t>(key.size())) return 1;
    Clock::time_point drawn = readUntilQuiet(typed, kQuietMillis);
    if (turn >= 0) std::fprintf(out, "%lld\n", static_cast<long long>(std::chrono::duration_cast<Micros>(drawn - typed).count()));
  }
  std::fclose(out);
  return 0;
}

#include "terminal/tty.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <ctime>
#include <stdexcept>

namespace terminal {

namespace {

constexpr int kOutput = STDOUT_FILENO;
constexpr int kFatalSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGABRT};
constexpr int kDrainMillis = 200;

// What a signal handler needs to put the terminal back: plain bytes, no
// allocation, so that it can run at any moment.
struct PutBack {
  int input = STDIN_FILENO;  // -1: no keyboard
  termios original{};
  char leaveModes[256]{};
  size_t leaveModesLength = 0;
  char leaveScreen[256]{};
  size_t leaveScreenLength = 0;
  volatile sig_atomic_t ours = 0;
  volatile sig_atomic_t program = 0;  // process group of the program the terminal is handed to
  bool exists = false;
  struct sigaction previous[std::size(kFatalSignals)]{};
  struct sigaction previousInterrupt {}, previousResize{};
};
PutBack g;
std::atomic<bool> g_resized{false};

void setBytes(char* buffer, size_t capacity, size_t& length, std::string_view bytes) {
  length = 0;
  size_t n = bytes.size() < capacity ? bytes.size() : capacity;
  std::memcpy(buffer, bytes.data(), n);
  length = n;
}

// --- Async-signal-safe from here to putBack() ----------------------------------

void writeAll(const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(kOutput, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
}

int64_t monotonicMillis() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000LL + ts.tv_nsec / 1'000'000;
}

// Asks for the cursor position and reads everything up to the answer
// (ESC [ row ; col R), so that no half-read sequence of a key or a mouse
// report is left for the next program to find. Gives up after a moment
// when the terminal does not answer.
void drainInput() {
  if (g.input < 0) return;
  writeAll("\x1B[6n", 4);
  int64_t deadline = monotonicMillis() + kDrainMillis;
  enum { Idle, Esc, Bracket, Row, Col } state = Idle;
  char buffer[512];
  while (true) {
    int64_t left = deadline - monotonicMillis();
    if (left <= 0) return;
    pollfd p{g.input, POLLIN, 0};
    int r = ::poll(&p, 1, static_cast<int>(left));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0 || (p.revents & (POLLHUP | POLLERR | POLLNVAL))) return;
    ssize_t n = ::read(g.input, buffer, sizeof buffer);
    if (n <= 0) return;
    for (ssize_t i = 0; i < n; ++i) {
      char c = buffer[i];
      bool digit = c >= '0' && c <= '9';
      if (c == '\x1B') state = Esc;
      else if (state == Esc && c == '[') state = Bracket;
      else if ((state == Bracket || state == Row) && digit) state = Row;
      else if (state == Row && c == ';') state = Col;
      else if (state == Col && digit) state = Col;
      else if (state == Col && c == 'R') return;
      else state = Idle;
    }
  }
}

// Reads and drops what input has arrived, without waiting for more.
void dropArrivedInput() {
  char buffer[512];
  while (::read(g.input, buffer, sizeof buffer) > 0) {
  }
}

void leave(bool settled) {
  if (!g.ours) return;
  g.ours = 0;
  if (settled) {
    // One write: each wakes the terminal, which may take the processor
    // from this program before its next.
    char both[sizeof g.leaveModes + sizeof g.leaveScreen];
    std::memcpy(both, g.leaveModes, g.leaveModesLength);
    std::memcpy(both + g.leaveModesLength, g.leaveScreen, g.leaveScreenLength);
    writeAll(both, g.leaveModesLength + g.leaveScreenLength);
    dropArrivedInput();
  } else {
    writeAll(g.leaveModes, g.leaveModesLength);
    drainInput();
    writeAll(g.leaveScreen, g.leaveScreenLength);
  }
  tcsetattr(g.input, TCSANOW, &g.original);
}

void putBack() { leave(false); }

void onFatalSignal(int signal) {
  putBack();
  // A hangup is the program's as well; any other end asks it to end.
  if (g.program > 0) kill(-g.program, signal == SIGHUP ? SIGHUP : SIGTERM);
  // SA_RESETHAND has put back the default action: the signal, raised again,
  // ends the process when this handler returns.
  raise(signal);
}

void onResize(int) { g_resized = true; }

}  // namespace

Tty::Tty(std::string enterScreen, std::string leaveScreen, std::string enterModes, std::string leaveModes,
         Interrupt interrupt, Keys keys)
    : enterScreen_(std::move(enterScreen)), enterModes_(std::move(enterModes)) {
  int input = STDIN_FILENO;
  if (keys == Keys::AnyTerminal && !isatty(input))
    input = openedInput_ = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if ((input >= 0 && !isatty(input)) || !isatty(kOutput)) {
    if (openedInput_ >= 0) ::close(openedInput_);
    throw std::runtime_error("standard input and output must be a terminal");
  }
  if (g.exists) throw std::logic_error("the terminal has an owner already");
  g.input = input;
  if (input >= 0 && tcgetattr(input, &g.original) != 0)
    throw std::runtime_error(std::string("cannot read the terminal's modes: ") + std::strerror(errno));
  g.exists = true;
  // A program that ends with exit() skips the destructors that would put the
  // terminal back.
  static bool atExitRegistered = false;
  if (!atExitRegistered) atExitRegistered = std::atexit(putBack) == 0;
  setBytes(g.leaveModes, sizeof g.leaveModes, g.leaveModesLength, leaveModes);
  setBytes(g.leaveScreen, sizeof g.leaveScreen, g.leaveScreenLength, leaveScreen);

  struct sigaction fatal {};
  fatal.sa_handler = onFatalSignal;
  sigfillset(&fatal.sa_mask);
  fatal.sa_flags = SA_RESETHAND;
  for (size_t i = 0; i < std::size(kFatalSignals); ++i) sigaction(kFatalSignals[i], &fatal, &g.previous[i]);
  // Ctrl-C is a key (raw mode sends it as a byte); a SIGINT from elsewhere
  // is ignored as well, or ends the program as SIGTERM does.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGINT, interrupt == Interrupt::Ends ? &fatal : &ignore, &g.previousInterrupt);
  // No SA_RESTART: a resize interrupts the wait for input, so the picture
  // is redrawn at once.
  struct sigaction resize {};
  resize.sa_handler = onResize;
  sigemptyset(&resize.sa_mask);
  sigaction(SIGWINCH, &resize, &g.previousResize);
}

Tty::~Tty() {
  release();
  for (size_t i = 0; i < std::size(kFatalSignals); ++i) sigaction(kFatalSignals[i], &g.previous[i], nullptr);
  sigaction(SIGINT, &g.previousInterrupt, nullptr);
  sigaction(SIGWINCH, &g.previousResize, nullptr);
  if (openedInput_ >= 0) ::close(openedInput_);
  g.exists = false;
}

void Tty::takeOver() {
  if (g.ours) return;
  termios raw = g.original;
  raw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
  raw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 0;  // reads return what there is, at once
  raw.c_cc[VTIME] = 0;
  tcsetattr(g.input, TCSANOW, &raw);
  g.ours = 1;
  queue(enterScreen_ + enterModes_);
}

// What was queued is dropped: its modes were never turned on.
void Tty::release(bool settled) {
  queued_.clear();
  leave(settled);
}

bool Tty::ours() const { return g.ours; }

void Tty::addModes(const std::string& enter, const std::string& leave) {
  enterModes_ += enter;
  std::string leaveModes = leave + std::string(g.leaveModes, g.leaveModesLength);
  setBytes(g.leaveModes, sizeof g.leaveModes, g.leaveModesLength, leaveModes);
  if (g.ours) write(enter);
}

void Tty::write(std::string_view bytes) {
  if (queued_.empty()) {
    writeAll(bytes.data(), bytes.size());
    return;
  }
  queued_ += bytes;
  writeAll(queued_.data(), queued_.size());
  queued_.clear();
}

std::string Tty::read() {
  std::string input;
  char buffer[4096];
  while (true) {
    ssize_t n = ::read(g.input, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    input.append(buffer, static_cast<size_t>(n));
    if (static_cast<size_t>(n) < sizeof buffer) break;
  }
  return input;
}

Tty::Wait Tty::wait(int64_t micros) {
  pollfd p{g.input, POLLIN, 0};
  if (micros < 0) micros = 0;
  timespec timeout{static_cast<time_t>(micros / 1'000'000), static_cast<long>(micros % 1'000'000 * 1000)};
  int r = ppoll(&p, 1, &timeout, nullptr);
  if (r < 0) return errno == EINTR ? Wait::Interrupted : Wait::Timeout;
  if (r == 0) return Wait::Timeout;
  // The terminal has gone away: the same end as a hangup.
  if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) raise(SIGHUP);
  return Wait::Input;
}

Tty::Size Tty::size() const {
  winsize ws{};
  if (ioctl(kOutput, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return {};
  return {ws.ws_row, ws.ws_col};
}

bool Tty::outputIsTerminal() { return isatty(kOutput); }

void Tty::setProgram(int processGroup) { g.program = processGroup; }

bool Tty::resized() { return g_resized.exchange(false); }

}  // namespace terminal

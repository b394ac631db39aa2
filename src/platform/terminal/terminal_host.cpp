#include "platform/terminal/terminal_host.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <iterator>

#include "codec/host_text.h"
#include "platform/terminal/child_program.h"
#include "platform/terminal/input_decoder.h"
#include "platform/terminal/input_queue.h"
#include "platform/terminal/screen_writer.h"
#include "platform/terminal/system_clock.h"
#include "platform/virtual_pc.h"
#include "terminal/terminfo.h"
#include "terminal/tty.h"

namespace platform {

using terminal::TerminalFacts;
using terminal::Tty;

namespace {

// How long an ESC may wait for the rest of its sequence (tmux and others
// use 10-25 ms); after that it is the Esc key.
constexpr int64_t kEscapeDelayMicros = 25'000;
// One step of an exploding window: the help window's nine steps take about
// a fifth of a second, as the retrace-waited writes of a colour adapter did.
constexpr int64_t kStepMicros = 22'000;
// How long the answer to the start-up query may take to come.
constexpr int64_t kQueryMicros = 200'000;
// How long after its last report the mouse counts as still: a terminal
// reports a moving mouse many times a second.
constexpr int64_t kMouseQuietMicros = 100'000;

// Alt sends ESC first; mouse buttons and every motion, in SGR form.
constexpr const char* kEnterModes = "\x1B[?1036h\x1B[?1000h\x1B[?1003h\x1B[?1006h";

std::string leaveModes(bool cursorShapes) {
  return std::string("\x1B[?1006l\x1B[?1003l\x1B[?1000l\x1B[?1036l\x1B[0m") + (cursorShapes ? "\x1B[0 q" : "") +
         "\x1B[?25h";
}

int64_t monotonicMicros() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1'000'000LL + ts.tv_nsec / 1000;
}

void sleepMicros(int64_t micros) {
  timespec left{static_cast<time_t>(micros / 1'000'000), static_cast<long>(micros % 1'000'000 * 1000)};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

GlyphForm glyphFormOf(const TerminalFacts& facts) {
  if (facts.utf8) return {};
  GlyphForm form = GlyphForm::fallback(facts.acsPairs, facts.enterAcs, facts.leaveAcs, facts.enableAcs);
  if (const std::string codeset = codec::localeCodeset(); codeset != "UTF-8") form.codeset = codeset;
  return form;
}

// The keys of the entry's key strings (TerminalFacts::keys, in its order):
// cursor keys, the editing keys, F1-F12 (kf13 and up mean different keys on
// different terminals).
constexpr KeyStroke kKeyStrokes[] = {
    {scan::Up},     {scan::Down},     {scan::Right},  {scan::Left}, {scan::Home},
    {scan::End},    {scan::PageUp},   {scan::PageDown}, {scan::Insert}, {scan::Delete},
    {scan::Tab, mod::Shift}, {scan::F1}, {0x3C}, {0x3D}, {0x3E}, {0x3F}, {0x40}, {0x41}, {0x42}, {0x43},
    {scan::F10}, {scan::F11}, {scan::F12},
};
static_assert(std::size(kKeyStrokes) == terminal::KeyCapabilities);

// The entry's key strings that start with ESC.
std::vector<KeySequence> terminalKeys(const TerminalFacts& facts) {
  std::vector<KeySequence> keys;
  for (size_t i = 0; i < facts.keys.size(); ++i)
    if (facts.keys[i].size() >= 2 && facts.keys[i][0] == '\x1B') keys.push_back({facts.keys[i], kKeyStrokes[i]});
  return keys;
}

ColourDepth depthOf(const TerminalFacts& facts) {
  return terminal::chooseColourDepth(std::getenv("NO_COLOR") != nullptr, std::getenv("COLORTERM"), facts.colours);
}

}  // namespace

struct TerminalHost::State {
  explicit State(TerminalFacts f)
      : facts(std::move(f)),
        depth(depthOf(facts)),
        glyphs(glyphFormOf(facts)),
        tty(facts.enterScreen, facts.leaveScreen, kEnterModes, glyphs.leaveAcs + leaveModes(facts.cursorShapes)),
        decoder(terminalKeys(facts)),
        writer(depth, facts.cursorShapes, facts.backColourErase, glyphs, {facts.repeat, facts.eraseLine}) {}

  void askForKittyKeyboard();
  void takeReply(const TerminalReply& reply);
  void awaitAnswer();
  void readInput();
  void enqueue(const std::vector<InputEvent>& events);
  MouseReport onScreen(MouseReport report) const;
  void expireIfStale();
  void measure();
  void present(VirtualPc& pc);
  void terminalReturned();

  TerminalFacts facts;
  ColourDepth depth;
  GlyphForm glyphs;
  Tty tty;
  InputDecoder decoder;
  ScreenWriter writer;
  InputQueue queue;               // decoded, not yet delivered
  int64_t lastInput = 0;          // monotonic time of the last byte read
  int64_t lastMouse = 0;          // monotonic time of the last mouse report
  Tty::Size size;
  LocalClock clock;
  bool noticeShown = false;
  bool inputReady = false;        // a wait saw input that has not been read
  int64_t askedAt = 0;            // monotonic time of the start-up query
  bool answered = false;          // its device attributes have come
  bool kittyKeyboard = false;
  const VirtualPc* pc = nullptr;  // attached
  Frame found;                    // the picture video memory held then
};

namespace {

// Page 0 without the mouse pointer: a driver that never had a report draws none.
Frame pictureOf(const VideoMemory& video) { return composeFrame(video, MouseDriver()); }

}  // namespace

// The kitty keyboard protocol makes Esc, Alt and Ctrl keys unambiguous; a
// terminal that has it answers the query before the device attributes,
// which every terminal answers. The answers are taken as they come, while
// the program starts: nobody waits for them then. The question goes out
// with the first picture.
void TerminalHost::State::askForKittyKeyboard() {
  tty.queue("\x1B[?u\x1B[c");
  askedAt = monotonicMicros();
}

void TerminalHost::State::takeReply(const TerminalReply& reply) {
  if (reply.kind != TerminalReply::KittyKeyboardFlags) {
    answered = true;
  } else if (!kittyKeyboard) {
    kittyKeyboard = true;
    tty.addModes("\x1B[>1u", "\x1B[<u");
  }
}

// Before the terminal goes to another program or back to the shell, the
// answer is waited for, so that it is not read there as typed keys.
void TerminalHost::State::awaitAnswer() {
  if (tty.queued()) {  // never asked (the terminal goes before any picture): nothing to wait for
    answered = true;
    return;
  }
  while (!answered && tty.ours()) {
    int64_t left = askedAt + kQueryMicros - monotonicMicros();
    if (left <= 0) return;
    Tty::Wait w = tty.wait(left);
    if (w == Tty::Wait::Timeout) return;
    if (w == Tty::Wait::Input) {
      inputReady = true;
      readInput();
    }
  }
}

// Only after a wait said that input has come: a poll that finds nothing
// costs no system call.
void TerminalHost::State::readInput() {
  if (!tty.ours() || !inputReady) return;  // handed back: a read in cooked mode would wait for a line
  inputReady = false;
  std::string bytes = tty.read();
  if (bytes.empty()) return;
  lastInput = monotonicMicros();
  enqueue(decoder.feed(bytes));
}

namespace {

// Ctrl-C, Ctrl-\ and Esc while the terminal is too small for the screen:
// nothing else of the shell can be seen, so these end it at once, with the
// status of a program that Ctrl-C ended (a session starts it again).
bool endsTooSmallTerminal(const KeyStroke& stroke) {
  return (stroke.modifiers == mod::Ctrl && (stroke.scan == scan::C || stroke.scan == 0x2B)) ||
         (stroke.modifiers == 0 && stroke.scan == scan::Esc);
}

}  // namespace

// Keys dropped because too many wait ring the terminal's bell, once a read,
// as a PC beeps at a key typed into a full buffer.
void TerminalHost::State::enqueue(const std::vector<InputEvent>& events) {
  bool dropped = false;
  for (const InputEvent& e : events) {
    if (auto* reply = std::get_if<TerminalReply>(&e)) takeReply(*reply);
    else if (auto* stroke = std::get_if<KeyStroke>(&e)) {
      // The size asked afresh: the terminal may have grown since the
      // last picture.
      if (!showsScreen(size.rows, size.cols) && endsTooSmallTerminal(*stroke) &&
          !showsScreen(tty.size().rows, tty.size().cols)) {
        tty.release();
        _exit(130);
      }
      dropped |= !queue.push(*stroke);
    }
    else {
      queue.push(onScreen(std::get<MouseReport>(e)));
      lastMouse = monotonicMicros();
    }
  }
  if (dropped) tty.write("\a");
}

// The terminal's cell of a report is the screen's cell less the margin (a
// report from the margin moves the pointer to the screen's edge).
MouseReport TerminalHost::State::onScreen(MouseReport report) const {
  report.row -= writer.top();
  report.col -= writer.left();
  return report;
}

void TerminalHost::State::measure() {
  size = tty.size();
  writer.place(size.rows, size.cols);
  noticeShown = false;
}

void TerminalHost::State::expireIfStale() {
  if (decoder.pending() && monotonicMicros() - lastInput >= kEscapeDelayMicros) enqueue(decoder.expire());
}

void TerminalHost::State::present(VirtualPc& pc) {
  if (!tty.ours()) return;
  if (Tty::resized()) measure();
  if (!showsScreen(size.rows, size.cols)) {
    if (!noticeShown) tty.write(writer.smallTerminalNotice(size.rows, size.cols));
    noticeShown = true;
    return;
  }
  noticeShown = false;
  std::string out = writer.update(composeFrame(pc.video(), pc.mouse()));
  if (!out.empty()) tty.write(out);
}

// The terminal is ours again after another program had it: its picture,
// size and half-read input are unknown.
void TerminalHost::State::terminalReturned() {
  decoder.reset();
  queue.buttonsReleased();
  inputReady = true;  // what was typed while the other program ended
  measure();
}

TerminalHost::TerminalHost() : state_(std::make_unique<State>(terminal::readTerminfo(textEncoding()))) {
  state_->tty.takeOver();
  state_->measure();
  state_->askForKittyKeyboard();
}

TerminalHost::~TerminalHost() = default;

void TerminalHost::attach(VirtualPc& pc) {
  if (state_->depth == ColourDepth::Monochrome) pc.setDisplayMode(7);
  state_->pc = &pc;
  state_->found = pictureOf(pc.video());
}

void TerminalHost::restore() {
  State& s = *state_;
  s.awaitAnswer();
  std::string last;
  if (s.pc && s.tty.ours() && showsScreen(s.size.rows, s.size.cols)) {
    const Frame picture = pictureOf(s.pc->video());
    if (picture.cells != s.found.cells) {
      // On the normal screen the picture stays at the top left, without a
      // margin, so that what the next program writes at the cursor lines up
      // with the terminal's left edge as it would on an 80 x 25 one.
      s.writer.place(std::min(s.size.rows, ScreenRows), ScreenCols);
      last = s.writer.update(picture) + "\x1B[0m" + (s.facts.cursorShapes ? "\x1B[0 q" : "") + "\x1B[" +
             std::to_string(picture.cursorRow + 1 + s.writer.top()) + ";" +
             std::to_string(picture.cursorCol + 1 + s.writer.left()) + "H\x1B[?25h";
    }
  }
  // A program that ends on a key (the launch) has nothing else on its way
  // from the terminal, unless the mouse was moving or a sequence is half
  // read: then the terminal's last bytes are waited for.
  const bool settled = s.answered && !s.decoder.pending() && monotonicMicros() - s.lastMouse >= kMouseQuietMicros;
  s.tty.release(settled);
  s.tty.write(last);
}

LocalTime TerminalHost::now() { return state_->clock.now(); }

bool TerminalHost::setDate(int year, int month, int day, std::string& why) {
  return setLocalDate(year, month, day, why);
}

bool TerminalHost::setTime(int hour, int minute, int second, int hundredths, std::string& why) {
  return setLocalTime(hour, minute, second, hundredths, why);
}

void TerminalHost::pollInput(VirtualPc& pc) {
  state_->readInput();
  state_->expireIfStale();
  state_->queue.deliver(pc);
}

void TerminalHost::waitForInput(VirtualPc& pc, int64_t deadline) {
  State& s = *state_;
  s.present(pc);
  if (s.queue.deliverable(pc)) return;
  if (!s.tty.ours()) {  // handed back: time passes, nothing arrives
    sleepMicros(microsUntil(deadline, now().microsOfDay));
    return;
  }
  while (true) {
    int64_t left = microsUntil(deadline, now().microsOfDay);
    int64_t wait = left;
    if (s.decoder.pending()) wait = std::clamp<int64_t>(s.lastInput + kEscapeDelayMicros - monotonicMicros(), 0, left);
    Tty::Wait w = s.tty.wait(wait);
    if (w == Tty::Wait::Input) {
      s.inputReady = true;
      return;
    }
    if (w == Tty::Wait::Interrupted) {
      s.present(pc);  // resized
      continue;
    }
    s.expireIfStale();
    if (s.queue.deliverable(pc) || wait == left) return;
  }
}

void TerminalHost::presentStep(VirtualPc& pc) {
  state_->present(pc);
  sleepMicros(kStepMicros);
}

void TerminalHost::present(VirtualPc& pc) { state_->present(pc); }

int TerminalHost::runProgram(VirtualPc& pc, const std::vector<std::string>& argv, const std::string& directory) {
  state_->awaitAnswer();
  state_->tty.release();
  int status = runChildProgram(argv, directory, Tty::setProgram);
  state_->tty.takeOver();
  state_->terminalReturned();
  pc.mouse().hostButtons(0);
  state_->present(pc);
  return status;
}

void TerminalHost::restartMachine() {
  state_->tty.release();  // the restart's picture is not the program's last
  _exit(3);
}

}  // namespace platform

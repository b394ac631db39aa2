#include "platform/virtual_pc.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
constexpr int64_t kTickNumerator = 1193180;          // PIT input clock, Hz
constexpr int64_t kTickDenominator = 65536LL * 1000000LL;  // per microsecond
constexpr int kBusyPollsBeforeIdle = 64;
}  // namespace

// The BIOS count goes back to 0 when it reaches 1800B0h, a day's worth.
constexpr int64_t kLastTickOfDay = 0x1800AF;
constexpr int64_t kMicrosPerDay = 86'400'000'000LL;

uint32_t ticksAt(int64_t microsOfDay) {
  return static_cast<uint32_t>(std::min(microsOfDay * kTickNumerator / kTickDenominator, kLastTickOfDay));
}

int64_t tickStart(uint32_t ticks) {
  if (ticks > kLastTickOfDay) return kMicrosPerDay;  // the next tick is midnight's
  // Smallest t with t * N / D >= ticks.
  return (static_cast<int64_t>(ticks) * kTickDenominator + kTickNumerator - 1) / kTickNumerator;
}

VirtualPc::VirtualPc(Host& host, std::string currentDirectory)
    : host_(host), dos_(*this, std::move(currentDirectory)) {
  FarPtr bios = vectors_.registerHandler([this] { biosKeyboardHandler(); });
  vectors_.set(vec::Keyboard, bios);
  vectors_.set(vec::CtrlBreak, vectors_.registerHandler([] {}));
  vectors_.set(vec::Mouse, vectors_.registerHandler([] {}));
  // The EMS driver's entry; whether its device name is there is the profile's.
  vectors_.set(vec::Ems, vectors_.registerHandler([] {}));
  setDisplayMode(3);
}

void VirtualPc::setDisplayMode(uint8_t mode) {
  video_.setMode(mode == 7 ? 7 : 3);
  bda_.setByte(bda::VideoMode, video_.mode());
  bda_.setWord(bda::CrtBase, video_.monochrome() ? 0x3B4 : 0x3D4);
  bda_.setWord(bda::EquipmentWord, profile_.equipmentWord(video_.monochrome()));
}

// --- Keyboard ---------------------------------------------------------------

void VirtualPc::keyboardEvent(uint8_t scanByte) {
  port60_ = scanByte;
  vectors_.raise(vec::Keyboard);
}

void VirtualPc::typeKey(const KeyStroke& stroke) {
  if (stroke.scan == 0) {
    // Alt plus keypad digits: the character arrives with scan code 0.
    bda_.pushKey(stroke.character);
    return;
  }
  const uint8_t mods[] = {scan::LeftShift, scan::Ctrl, scan::Alt};
  const uint8_t bits[] = {mod::Shift, mod::Ctrl, mod::Alt};
  for (int i = 0; i < 3; ++i)
    if (stroke.modifiers & bits[i]) keyboardEvent(mods[i]);
  keyboardEvent(stroke.scan);
  keyboardEvent(stroke.scan | scan::Break);
  for (int i = 2; i >= 0; --i)
    if (stroke.modifiers & bits[i]) keyboardEvent(mods[i] | scan::Break);
}

void VirtualPc::biosKeyboardHandler() {
  uint8_t s = in(0x60);
  bool release = s & scan::Break;
  uint8_t code = s & 0x7F;
  uint8_t flags = bda_.byte(bda::KeyboardFlags);
  uint8_t bit = code == scan::LeftShift ? bda::LeftShift
              : code == scan::RightShift ? bda::RightShift
              : code == scan::Ctrl ? bda::Ctrl
              : code == scan::Alt ? bda::Alt : 0;
  if (bit) {
    flags = release ? (flags & ~bit) : (flags | bit);
    bda_.setByte(bda::KeyboardFlags, flags);
  } else if (!release) {
    if (code == scan::CapsLock) {
      bda_.setByte(bda::KeyboardFlags, flags ^ 0x40);
    } else if (code == scan::Delete && (flags & (bda::Ctrl | bda::Alt)) == (bda::Ctrl | bda::Alt)) {
      host_.restartMachine();
    } else if (code == scan::ScrollLock && (flags & bda::Ctrl)) {
      // Ctrl-Break: the buffer is emptied, a zero word stored, interrupt 1Bh run.
      bda_.flushKeys();
      bda_.pushKey(0);
      vectors_.raise(vec::CtrlBreak);
    } else if (auto w = translateMakeCode(code, flags)) {
      bda_.pushKey(*w);
    }
  }
  out(0x61, in(0x61) | 0x80);
  out(0x61, in(0x61) & 0x7F);
  out(0x20, 0x20);
}

// --- Ports and memory ---------------------------------------------------------

uint8_t VirtualPc::in(uint16_t port) {
  switch (port) {
    case 0x60: return port60_;
    case 0x61: return port61_;
    default: return 0xFF;
  }
}

void VirtualPc::out(uint16_t port, uint8_t value) {
  switch (port) {
    case 0x61:
      if ((value & 0x80) && !(port61_ & 0x80)) ++acks_;
      port61_ = value;
      break;
    case 0x20:
      if (value == 0x20) ++eois_;
      break;
    case 0x3D9:
      video_.setBorder(value & 0x0F);
      break;
    default:
      break;
  }
}

uint8_t VirtualPc::peek(uint16_t segment, uint16_t offset) const {
  if (segment == 0xF000 && offset == 0xFFFE) return profile_.modelByte;
  if (segment == 0x0040) return bda_.byte(offset);
  FarPtr ems = vectors_.get(vec::Ems);
  if (profile_.emsDriver && !ems.isNull() && segment == ems.segment && offset >= 10 && offset < 18)
    return static_cast<uint8_t>("EMMXXXX0"[offset - 10]);
  return 0;
}

// --- Console ----------------------------------------------------------------

std::string VirtualPc::readKeyNoWait() {
  if (pendingScan_) {
    char s = static_cast<char>(*pendingScan_);
    pendingScan_.reset();
    return std::string(1, s);
  }
  host_.pollInput(*this);
  if (bda_.bufferEmpty()) {
    // A program whose last round drew something goes round once more before
    // it waits: the round after a change of the screen (a blank's first
    // message, say) belongs to the moment of the change.
    if (video_.generation() == emptyReadGeneration_ || ++busyPolls_ > kBusyPollsBeforeIdle) idle();
    emptyReadGeneration_ = video_.generation();
  }
  uint16_t w;
  if (!bda_.popKey(w)) return "";
  uint8_t ch = w & 0xFF, sc = w >> 8;
  if (ch == 0 || (ch == 0xE0 && sc != 0)) {
    pendingScan_ = sc;
    return std::string(1, '\0');
  }
  return std::string(1, static_cast<char>(ch));
}

std::string VirtualPc::readKeyText() {
  std::string k = readKeyNoWait();
  if (k.size() == 1 && k[0] == '\0') k += readKeyNoWait();
  return k;
}

MouseState VirtualPc::readMouse() {
  noteBusyPoll();
  return {mouse_.x(), mouse_.y(), mouse_.buttons(), mouse_.takeWheel()};
}

// --- Time ---------------------------------------------------------------------

LocalTime VirtualPc::now() { return host_.now(); }

uint32_t VirtualPc::timerTicks() {
  ticksWatched_ = true;
  noteBusyPoll();
  uint32_t t = ticksAt(host_.now().microsOfDay);
  bda_.setDword(bda::TimerTicks, t);
  return t;
}

void VirtualPc::waitTicks(int n) {
  uint32_t last = ticksAt(host_.now().microsOfDay);
  int seen = 0;
  while (seen < n) {
    host_.waitForInput(*this, tickStart(last + 1));
    host_.pollInput(*this);
    uint32_t t = ticksAt(host_.now().microsOfDay);
    if (t != last) {
      ++seen;
      last = t;
    }
  }
  busyPolls_ = 0;
}

void VirtualPc::idle() {
  busyPolls_ = 0;
  // A program that read the tick count since it last waited may be counting
  // ticks; any other watches the time of day to the second at most (the
  // shell's clock and its once-a-second work), so nothing it can see
  // changes before the next second: an idle menu wakes once a second, or
  // when the program said that nothing changes before a later time.
  const int64_t now = host_.now().microsOfDay;
  int64_t deadline = ticksWatched_ ? tickStart(ticksAt(now) + 1) : (now / 1'000'000 + 1) * 1'000'000;
  if (quietUntil_ && !ticksWatched_) deadline = std::max(deadline, *quietUntil_);
  ticksWatched_ = false;
  quietUntil_.reset();
  host_.waitForInput(*this, deadline);
  host_.pollInput(*this);
}

void VirtualPc::takeInput() {
  host_.waitForInput(*this, host_.now().microsOfDay);
  host_.pollInput(*this);
}

void VirtualPc::noteBusyPoll() {
  if (++busyPolls_ > kBusyPollsBeforeIdle) idle();
}

// --- Type-ahead hand-off ----------------------------------------------------------

std::string VirtualPc::pendingTypeAhead() const {
  std::string text;
  uint16_t p = bda_.word(bda::BufferHead), tail = bda_.word(bda::BufferTail);
  for (int guard = 0; p != tail && guard < 16; ++guard) {
    if (p < bda::BufferFirstSlot || p > bda::BufferLastSlot) break;
    uint8_t ch = bda_.byte(p);
    if (ch != 0) text += static_cast<char>(ch);
    p += 2;
    if (p >= bda::BufferEnd) p = bda::BufferFirstSlot;
  }
  return text;
}

void VirtualPc::handOffTypeAhead() const {
  const char* path = std::getenv("PORTICOR_TYPEAHEAD");
  if (!path || !*path) return;
  std::string text = pendingTypeAhead();
  if (text.empty()) return;
  std::replace(text.begin(), text.end(), '\r', '\n');
  if (std::FILE* file = std::fopen(path, "wb")) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
}

}  // namespace platform

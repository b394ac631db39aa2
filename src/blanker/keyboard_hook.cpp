#include "blanker/keyboard_hook.h"
#include "blanker/blanker.h"


namespace shell {

namespace {

constexpr uint8_t DeletePress = 0x53;
constexpr uint8_t ShiftBits = platform::bda::RightShift | platform::bda::LeftShift |
                              platform::bda::Ctrl | platform::bda::Alt;
constexpr uint8_t CtrlAlt = platform::bda::Ctrl | platform::bda::Alt;

}  // namespace

void KeyboardHook::installKeyboardHook() {
  platform::InterruptVectors& vectors = pc_.vectors();
  record_.previous = vectors.get(record_.interrupt);
  record_.handler = vectors.registerHandler([this] { keyboardInterrupt(); });
  vectors.set(record_.interrupt, record_.handler);
  KeyboardHookInstalled = true;
}

bool KeyboardHook::removeKeyboardHook() {
  if (record_.handler.isNull()) return true;
  platform::InterruptVectors& vectors = pc_.vectors();
  if (vectors.get(record_.interrupt) != record_.handler) return false;
  vectors.set(record_.interrupt, record_.previous);
  vectors.unregisterHandler(record_.handler);
  record_.handler = {};
  return true;
}

void KeyboardHook::keyboardInterrupt() {
  platform::VirtualPc& pc = pc_;
  // A key arriving while the body runs goes straight on.
  if (record_.busy) {
    pc.vectors().call(record_.previous);
    return;
  }
  record_.busy = true;
  if (isRebootKeys() && settings_.RebootLock() == "Yes" && blanker_.BlankActive) {
    // Acknowledge the key and end the interrupt ourselves: the BIOS never
    // sees the Del press, so it cannot restart the machine.
    uint8_t port = pc.in(0x61);
    pc.out(0x61, port | 0x80);
    pc.out(0x61, port);
    pc.out(0x20, 0x20);
    record_.busy = false;
    return;
  }
  record_.busy = false;
  pc.vectors().call(record_.previous);
}

// The press of Del with Ctrl and Alt down and both Shift keys up.
bool KeyboardHook::isRebootKeys() {
  platform::VirtualPc& pc = pc_;
  return pc.in(0x60) == DeletePress && (pc.shiftFlags() & ShiftBits) == CtrlAlt;
}

}  // namespace shell

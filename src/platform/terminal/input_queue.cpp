#include "platform/terminal/input_queue.h"

#include "platform/virtual_pc.h"

namespace platform {

namespace {

// The type-ahead buffer holds 15 keys.
constexpr int kTypeAheadRoom = 15;

bool roomFor(const VirtualPc& pc) { return pc.bda().pendingKeys() < kTypeAheadRoom; }

}  // namespace

bool InputQueue::push(const KeyStroke& stroke) {
  if (keys_.size() >= MostWaitingKeys) return false;
  keys_.push_back(stroke);
  return true;
}

bool InputQueue::deliverable(const VirtualPc& pc) const {
  return !reports_.empty() || (!keys_.empty() && roomFor(pc));
}

void InputQueue::deliver(VirtualPc& pc) {
  while (!keys_.empty() && roomFor(pc)) {
    pc.typeKey(keys_.front());
    keys_.pop_front();
  }
  while (!reports_.empty()) {
    const MouseReport m = reports_.front();
    reports_.pop_front();
    pc.mouse().hostMove(m.row, m.col);
    pc.mouse().hostButtons(m.buttons);
    pc.mouse().hostWheel(m.wheel);
    const bool buttonsChanged = m.buttons != buttons_;
    buttons_ = m.buttons;
    // A click often comes as press and release in one read: the program
    // polls between them, so that it sees the button down.
    if (buttonsChanged) return;
  }
}

}  // namespace platform

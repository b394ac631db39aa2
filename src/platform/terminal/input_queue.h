#pragma once
// What the terminal has sent and the PC has not taken yet. Keys wait, in
// order, while the type-ahead buffer is full, as they would in the
// terminal's own input queue (a pasted line longer than the buffer arrives
// whole, up to a few hundred keys, more than the longest field takes);
// beyond that they are dropped, as a PC drops the keys typed into a full
// buffer, so that no backlog takes more than a moment to be read. Mouse
// reports never wait behind keys, so that a button released while the
// buffer is full is released in the driver too.
#include <deque>

#include "platform/terminal/input_decoder.h"

namespace platform {

class VirtualPc;

class InputQueue {
 public:
  static constexpr size_t MostWaitingKeys = 64;
  // False when the key is dropped: MostWaitingKeys wait already.
  bool push(const KeyStroke& stroke);
  void push(const MouseReport& report) { reports_.push_back(report); }
  // Whether a poll would move something into the PC now.
  bool deliverable(const VirtualPc& pc) const;
  // Moves keys while the buffer has room, and mouse reports up to the first
  // one that changes the buttons.
  void deliver(VirtualPc& pc);
  // The terminal was another program's meanwhile: its buttons are up.
  void buttonsReleased() { buttons_ = 0; }

 private:
  std::deque<KeyStroke> keys_;
  std::deque<MouseReport> reports_;
  int buttons_ = 0;  // as last given to the driver
};

}  // namespace platform

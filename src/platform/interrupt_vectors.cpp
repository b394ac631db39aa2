#include "platform/interrupt_vectors.h"

namespace platform {

static uint32_t key(FarPtr p) { return (static_cast<uint32_t>(p.segment) << 16) | p.offset; }

FarPtr InterruptVectors::registerHandler(Handler handler) {
  FarPtr address{nextSegment_, 0x0100};
  nextSegment_ += 0x10;
  code_[key(address)] = std::move(handler);
  return address;
}

void InterruptVectors::unregisterHandler(FarPtr address) { code_.erase(key(address)); }

void InterruptVectors::call(FarPtr address) {
  auto it = code_.find(key(address));
  if (it == code_.end()) return;
  // A copy keeps the handler alive even if it replaces itself while running.
  Handler handler = it->second;
  handler();
}

}  // namespace platform

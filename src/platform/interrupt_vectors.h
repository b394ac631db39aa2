#pragma once
// The interrupt vector table. Code that the PC can "jump to" is a C++
// handler registered at a far address of its own; a vector holds such an
// address. Chaining works as on the real machine: a handler installed in
// front of another remembers the previous vector and calls it.
#include <array>
#include <cstdint>
#include <functional>
#include <map>

namespace platform {

struct FarPtr {
  uint16_t segment = 0;
  uint16_t offset = 0;
  bool isNull() const { return segment == 0 && offset == 0; }
  bool operator==(const FarPtr&) const = default;
};

namespace vec {
constexpr uint8_t Keyboard = 0x09;
constexpr uint8_t CtrlBreak = 0x1B;
constexpr uint8_t CriticalError = 0x24;
constexpr uint8_t Mouse = 0x33;
constexpr uint8_t Ems = 0x67;
}  // namespace vec

class InterruptVectors {
 public:
  using Handler = std::function<void()>;

  // Places code at a new far address and returns that address; the vector
  // table is not changed.
  FarPtr registerHandler(Handler handler);
  // Removes the code at an address (calls to it then do nothing).
  void unregisterHandler(FarPtr address);

  FarPtr get(uint8_t number) const { return table_[number]; }
  void set(uint8_t number, FarPtr address) { table_[number] = address; }

  // Runs the code at an address; an address without code returns at once,
  // as an IRET would.
  void call(FarPtr address);
  // Runs the handler the vector points at.
  void raise(uint8_t number) { call(get(number)); }

 private:
  std::array<FarPtr, 256> table_{};
  std::map<uint32_t, Handler> code_;
  uint16_t nextSegment_ = 0x1000;
};

}  // namespace platform

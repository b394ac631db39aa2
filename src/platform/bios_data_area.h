#pragma once
// The BIOS data area at segment 0040h: the bytes the shell reads and writes,
// kept byte-exact so that pointer arithmetic on them behaves as on a PC.
#include <array>
#include <cstdint>

namespace platform {

namespace bda {
constexpr uint16_t EquipmentWord = 0x10;
constexpr uint16_t KeyboardFlags = 0x17;
constexpr uint16_t KeyboardFlags2 = 0x18;
constexpr uint16_t BufferHead = 0x1A;
constexpr uint16_t BufferTail = 0x1C;
constexpr uint16_t BufferFirstSlot = 0x1E;
constexpr uint16_t BufferLastSlot = 0x3C;
constexpr uint16_t BufferEnd = 0x3E;  // one past the last slot
constexpr uint16_t VideoMode = 0x49;
constexpr uint16_t ScreenColumns = 0x4A;
constexpr uint16_t PageSize = 0x4C;
constexpr uint16_t CursorPositions = 0x50;
constexpr uint16_t CursorShape = 0x60;
constexpr uint16_t CrtBase = 0x63;
constexpr uint16_t TimerTicks = 0x6C;
constexpr uint16_t TimerOverflow = 0x70;
constexpr uint16_t BufferStartPtr = 0x80;
constexpr uint16_t BufferEndPtr = 0x82;
constexpr uint16_t Rows = 0x84;

// Shift flag bits of the byte at 17h.
constexpr uint8_t RightShift = 0x01;
constexpr uint8_t LeftShift = 0x02;
constexpr uint8_t Ctrl = 0x04;
constexpr uint8_t Alt = 0x08;
}  // namespace bda

class BiosDataArea {
 public:
  BiosDataArea();

  uint8_t byte(uint16_t offset) const { return bytes_[offset & 0xFF]; }
  void setByte(uint16_t offset, uint8_t value) { bytes_[offset & 0xFF] = value; }
  uint16_t word(uint16_t offset) const;
  void setWord(uint16_t offset, uint16_t value);
  uint32_t dword(uint16_t offset) const;
  void setDword(uint16_t offset, uint32_t value);

  // Type-ahead buffer, as the BIOS keyboard handler and DOS use it.
  bool bufferEmpty() const { return word(bda::BufferHead) == word(bda::BufferTail); }
  // Number of keys waiting (0 to 15).
  int pendingKeys() const;
  // Stores a key word (scan code high, character low) at the tail; false when full.
  bool pushKey(uint16_t keyWord);
  // Takes the key word at the head; false when the buffer is empty.
  bool popKey(uint16_t& keyWord);
  // Empties the buffer (head = tail).
  void flushKeys();

 private:
  std::array<uint8_t, 256> bytes_{};
};

}  // namespace platform

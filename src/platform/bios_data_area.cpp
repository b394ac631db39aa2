/*
 * Keeps the BIOS data area as raw bytes, with words and double words assembled low byte first from
 * byte accesses. The type-ahead ring lives in those same bytes, so code that writes the head or
 * tail directly changes what pushKey, popKey and pendingKeys see.
 */
#include "platform/bios_data_area.h"

namespace platform {

BiosDataArea::BiosDataArea() {
  setWord(bda::BufferHead, bda::BufferFirstSlot);
  setWord(bda::BufferTail, bda::BufferFirstSlot);
  setWord(bda::BufferStartPtr, bda::BufferFirstSlot);
  setWord(bda::BufferEndPtr, bda::BufferEnd);
  setWord(bda::ScreenColumns, 80);
  setWord(bda::PageSize, 4096);
  setByte(bda::Rows, 24);
  setWord(bda::CrtBase, 0x3D4);
  setByte(bda::VideoMode, 3);
}

uint16_t BiosDataArea::word(uint16_t offset) const {
  return static_cast<uint16_t>(byte(offset) | (byte(offset + 1) << 8));
}

void BiosDataArea::setWord(uint16_t offset, uint16_t value) {
  setByte(offset, static_cast<uint8_t>(value & 0xFF));
  setByte(offset + 1, static_cast<uint8_t>(value >> 8));
}

uint32_t BiosDataArea::dword(uint16_t offset) const {
  return word(offset) | (static_cast<uint32_t>(word(offset + 2)) << 16);
}

void BiosDataArea::setDword(uint16_t offset, uint32_t value) {
  setWord(offset, static_cast<uint16_t>(value & 0xFFFF));
  setWord(offset + 2, static_cast<uint16_t>(value >> 16));
}

// Slots are two bytes wide, so 3Ch steps to 3Eh, the end, and wraps to 1Eh.
static uint16_t nextSlot(uint16_t slot) {
  slot += 2;
  return slot >= bda::BufferEnd ? bda::BufferFirstSlot : slot;
}

int BiosDataArea::pendingKeys() const {
  int head = word(bda::BufferHead), tail = word(bda::BufferTail);
  int diff = tail - head;
  // A tail that has wrapped lies below the head: head 3Ch and tail 20h give -28, plus 32 is 4, so
  // two keys.
  if (diff < 0) diff += bda::BufferEnd - bda::BufferFirstSlot;
  return diff / 2;
}

bool BiosDataArea::pushKey(uint16_t keyWord) {
  uint16_t tail = word(bda::BufferTail);
  uint16_t next = nextSlot(tail);
  // One of the 16 slots stays unused, since a full ring would otherwise have head equal to tail
  // and read as empty.
  if (next == word(bda::BufferHead)) return false;
  setWord(tail, keyWord);
  setWord(bda::BufferTail, next);
  return true;
}

bool BiosDataArea::popKey(uint16_t& keyWord) {
  if (bufferEmpty()) return false;
  uint16_t head = word(bda::BufferHead);
  keyWord = word(head);
  setWord(bda::BufferHead, nextSlot(head));
  return true;
}

void BiosDataArea::flushKeys() { setWord(bda::BufferHead, word(bda::BufferTail)); }

}  // namespace platform

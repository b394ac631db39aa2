// Typing into the BIOS type-ahead buffer, so that whoever reads the
// keyboard next (this program, or the command interpreter after it ends)
// receives the text as keys.
#include "toolkit/toolkit.h"

namespace toolkit {

namespace {

uint16_t wrapped(uint16_t slot) { return slot > platform::bda::BufferLastSlot ? platform::bda::BufferFirstSlot : slot; }

}  // namespace

void Toolkit::TypeIntoKeyboard(const Text& text) {
  platform::BiosDataArea& bda = pc_.bda();
  const uint16_t head = bda.word(platform::bda::BufferHead);
  uint16_t tail = bda.word(platform::bda::BufferTail);
  for (char c : text) {
    tail = wrapped(tail);
    // A tail that caught up with the head would make the buffer look empty
    // and lose every key still waiting: what does not fit is dropped.
    if (wrapped(tail + 2) == head) break;
    // Only the character is typed; the scan-code byte keeps what it held.
    bda.setByte(tail, static_cast<uint8_t>(c));
    tail += 2;
  }
  bda.setWord(platform::bda::BufferTail, wrapped(tail));
}

}  // namespace toolkit

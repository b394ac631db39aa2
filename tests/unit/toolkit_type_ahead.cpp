// Typing text into the BIOS type-ahead buffer.
#include "toolkit_fixture.h"

namespace toolkit_test {
namespace {

namespace bda = platform::bda;

// Fixture for typing text through TypeIntoKeyboard into the keyboard ring in the BIOS data area.
// Slots are two-byte words from 0x1E to 0x3C, and head equal to tail means empty. Each test places
// head and tail, types, then checks slots, tail and an unmoved head.
class TypeAheadTest : public ToolkitTest {
 protected:
  // Head and tail where a test wants them, and every scan-code byte marked
  // so that a write to it shows.
  void buffer(uint16_t head, uint16_t tail) {
    // The marker 0x55 sits in the high byte, so a slot that reads 0x5561 after typing shows that
    // 'a' replaced the low byte alone.
    for (uint16_t slot = bda::BufferFirstSlot; slot <= bda::BufferLastSlot; slot += 2)
      pc.bda().setWord(slot, 0x5500);
    pc.bda().setWord(bda::BufferHead, head);
    pc.bda().setWord(bda::BufferTail, tail);
  }
  uint16_t head() { return pc.bda().word(bda::BufferHead); }
  uint16_t tail() { return pc.bda().word(bda::BufferTail); }
  uint16_t slot(uint16_t offset) { return pc.bda().word(offset); }
};

TEST_F(TypeAheadTest, CharactersGoToTheTailWithTheScanCodeByteKept) {
  buffer(0x1E, 0x1E);
  tk.TypeIntoKeyboard("ab");
  EXPECT_EQ(slot(0x1E), 0x5500 | 'a');
  EXPECT_EQ(slot(0x20), 0x5500 | 'b');
  EXPECT_EQ(slot(0x22), 0x5500);
  EXPECT_EQ(tail(), 0x22);
  EXPECT_EQ(head(), 0x1E);
}

TEST_F(TypeAheadTest, TailWrapsFromTheLastSlotToTheFirst) {
  buffer(0x3C, 0x3C);
  tk.TypeIntoKeyboard("XY");
  EXPECT_EQ(slot(0x3C), 0x5500 | 'X');
  EXPECT_EQ(slot(0x1E), 0x5500 | 'Y');
  EXPECT_EQ(tail(), 0x20);
  EXPECT_EQ(head(), 0x3C);
}

TEST_F(TypeAheadTest, ATailPastTheLastSlotIsStoredWrapped) {
  // Storing at 0x3C moves the tail to 0x3E, one past the end, which must be kept as 0x1E.
  buffer(0x20, 0x3C);
  tk.TypeIntoKeyboard("Q");
  EXPECT_EQ(slot(0x3C), 0x5500 | 'Q');
  EXPECT_EQ(tail(), 0x1E);
}

TEST_F(TypeAheadTest, AnEmptyBufferTakesFifteenKeysAndDropsTheRest) {
  buffer(0x1E, 0x1E);
  tk.TypeIntoKeyboard("ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(pc.pendingTypeAhead(), "ABCDEFGHIJKLMNO");
  EXPECT_EQ(tail(), 0x3C);
  // A sixteenth key would bring the tail back to the head, and a full ring would then look empty.
  EXPECT_EQ(slot(0x3C), 0x5500) << "the sixteenth slot stays free";
  EXPECT_EQ(head(), 0x1E);
}

TEST_F(TypeAheadTest, KeysStillWaitingAreNeverOverwritten) {
  buffer(0x30, 0x30);
  pc.bda().pushKey(0x2D78);  // x
  pc.bda().pushKey(0x1579);  // y
  pc.bda().pushKey(0x2C7A);  // z
  tk.TypeIntoKeyboard("abcdefghijklmnopqrst");
  EXPECT_EQ(pc.pendingTypeAhead(), "xyzabcdefghijkl");
  // Three waiting keys put the tail at 0x36; twelve more wrap it to 0x2E, one slot short of the
  // head at 0x30.
  EXPECT_EQ(tail(), 0x2E);
  EXPECT_EQ(slot(0x30), 0x2D78);
  EXPECT_EQ(head(), 0x30);
}

TEST_F(TypeAheadTest, AFullBufferTakesNothing) {
  buffer(0x20, 0x20);
  // Fifteen keys from 0x20 leave the tail at 0x1E, directly behind the head.
  for (char c : std::string("123456789012345")) pc.bda().pushKey(static_cast<uint8_t>(c));
  const uint16_t before = tail();
  tk.TypeIntoKeyboard("more");
  EXPECT_EQ(tail(), before);
  EXPECT_EQ(pc.pendingTypeAhead(), "123456789012345");
}

TEST_F(TypeAheadTest, TheNextReaderGetsTheTextAsKeys) {
  tk.TypeIntoKeyboard("3\r");
  EXPECT_EQ(pc.readKeyText(), "3");
  EXPECT_EQ(pc.readKeyText(), "\r");
}

}  // namespace
}  // namespace toolkit_test

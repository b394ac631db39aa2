// The terminal host's queue between the decoder and the PC: keys wait for
// room in the type-ahead buffer, mouse reports never wait behind them.
#include <gtest/gtest.h>

#include "data_files.h"
#include "platform/mouse_driver.h"
#include "platform/sim_host.h"
#include "platform/terminal/input_queue.h"
#include "platform/virtual_pc.h"

namespace platform {
namespace {

// Pushes key strokes and mouse reports into the queue and checks what reaches the simulated PC at
// each call of deliver, which stands for one poll. The results are read back from the mouse
// driver's button state and from the BIOS key buffer. The queue holds no PC of its own, so deliver
// and deliverable take it as an argument, and deliverable is false when the waiting keys have no
// room.
class InputQueueTest : public ::testing::Test {
 protected:
  testkit::TempDir dir;
  SimHost host;
  // Uses host and dir, so it has to be declared after them: members are constructed in the order
  // of declaration.
  VirtualPc pc{host, dir.path()};
  InputQueue queue;

  void pushKeys(int count) {
    for (int i = 0; i < count; ++i) queue.push(strokeForCharacter(static_cast<uint8_t>('a' + i)));
  }
  // The program reads every key in the buffer.
  std::string readAll() {
    std::string text;
    for (std::string key; !(key = pc.readKeyText()).empty();) text += key;
    return text;
  }
};

TEST_F(InputQueueTest, AReleaseBehindKeysThatDoNotFitArrivesAtOnce) {
  pc.mouse().reset();
  queue.push(MouseReport{5, 10, button::Right});
  queue.deliver(pc);
  ASSERT_EQ(pc.mouse().buttons(), button::Right);
  pushKeys(20);
  queue.push(MouseReport{5, 10, 0});
  queue.deliver(pc);
  EXPECT_EQ(pc.mouse().buttons(), 0) << "the release waited behind the keys";
  EXPECT_EQ(pc.bda().pendingKeys(), 15);
  EXPECT_FALSE(queue.deliverable(pc)) << "five keys wait, but the buffer is full";
}

TEST_F(InputQueueTest, KeysThatDoNotFitArriveWholeAndInOrderAsTheBufferEmpties) {
  pushKeys(26);
  std::string text;
  // An empty text lets the first poll run whatever deliverable says. The limit of five ends the
  // loop if keys never drain; 26 keys at 15 a time need two polls.
  for (int polls = 0; polls < 5 && (queue.deliverable(pc) || text.empty()); ++polls) {
    queue.deliver(pc);
    text += readAll();
  }
  EXPECT_EQ(text, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_FALSE(queue.deliverable(pc));
}

// A flood while the program reads nothing: the first keys wait, whole and in
// order, the rest are dropped; once read, the queue takes keys again.
TEST_F(InputQueueTest, AFloodKeepsItsFirstKeysAndDropsTheRest) {
  std::string sent, first;
  for (int i = 0; i < 2000; ++i) {
    const char c = static_cast<char>('a' + i % 26);
    if (queue.push(strokeForCharacter(static_cast<uint8_t>(c)))) sent += c;
    if (i < static_cast<int>(InputQueue::MostWaitingKeys)) first += c;
  }
  EXPECT_EQ(sent, first);
  // The longest field, the blank message, takes 50 characters: a paste of
  // them and Enter arrives whole.
  EXPECT_GE(sent.size(), 51u);
  std::string text;
  for (int polls = 0; polls < 100 && queue.deliverable(pc); ++polls) {
    queue.deliver(pc);
    text += readAll();
  }
  EXPECT_EQ(text, sent);
  EXPECT_TRUE(queue.push(strokeForCharacter('z')));
}

TEST_F(InputQueueTest, AClickInOneReadIsSeenDownAtOnePollAndUpAtTheNext) {
  pc.mouse().reset();
  queue.push(MouseReport{3, 4, 0});
  // The press ends the first delivery, so a program that polls can see the button down before the
  // release arrives.
  queue.push(MouseReport{3, 4, button::Left});
  queue.push(MouseReport{3, 4, 0});
  queue.deliver(pc);
  EXPECT_EQ(pc.mouse().buttons(), button::Left);
  EXPECT_TRUE(queue.deliverable(pc));
  queue.deliver(pc);
  EXPECT_EQ(pc.mouse().buttons(), 0);
  EXPECT_FALSE(queue.deliverable(pc));
}

}  // namespace
}  // namespace platform

// The blanker's wandering message, on the sim clock.
#include "toolkit_fixture.h"

namespace toolkit_test {
namespace {

using testkit::rowText;

// Follows a message that steps down and to the right once a second and wipes its old place as it
// goes. MoveBlankMessage gets only the text and first, so its position and the second of the last
// move live on between calls, and the result depends on the order of calls and clock steps. A
// first of 1 starts again from the corner, and the call sets it to 0.
class BlankMessageTest : public ToolkitTest {
 protected:
  const std::string message = "Gone fishn";  // ten characters
  const std::string blanks = std::string(10, ' ');
  int first = 1;

  void nextSecond(const std::string& text) {
    host.advance(1.0);
    tk.MoveBlankMessage(text, first);
  }
};

TEST_F(BlankMessageTest, TheFirstCallMovesAtOnceFromTheCornerToRowTwoColumnTwo) {
  fillScreen('x', 0x1F);
  tk.SetColours(14, 1);
  tk.MoveBlankMessage(message, first);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(rowText(video(), 1, 1, 10), blanks);
  EXPECT_EQ(rowText(video(), 2, 2, 10), message);
  EXPECT_TRUE(testkit::runHasAttribute(video(), 2, 2, 10, 0x07));
  // The blanks in the corner and the message both get attribute 07, in place of the 1E set just
  // before.
  EXPECT_TRUE(testkit::runHasAttribute(video(), 1, 1, 10, 0x07));
  EXPECT_EQ(tk.CurrentAttribute(), 0x07);
}

TEST_F(BlankMessageTest, MovesOnlyWhenTheSecondChanges) {
  fillScreen('.');
  tk.MoveBlankMessage(message, first);
  host.advance(0.4);
  tk.MoveBlankMessage(message, first);
  EXPECT_EQ(rowText(video(), 2, 2, 10), message);
  EXPECT_EQ(rowText(video(), 3, 3, 10), std::string(10, '.'));
  host.advance(0.6);
  tk.MoveBlankMessage(message, first);
  EXPECT_EQ(rowText(video(), 2, 2, 10), blanks);
  EXPECT_EQ(rowText(video(), 3, 3, 10), message);
}

TEST_F(BlankMessageTest, ANewBlankingWithinTheSameSecondStaysInTheCorner) {
  tk.MoveBlankMessage(message, first);
  nextSecond(message);
  first = 1;
  // The position is back at 1, 1, but the clock still shows the second of the last move, so the
  // message is drawn there without a step.
  tk.MoveBlankMessage(message, first);
  EXPECT_EQ(rowText(video(), 1, 1, 10), message);
  EXPECT_EQ(rowText(video(), 3, 3, 10), message) << "the old message is not wiped by a fresh start";
  host.advance(1.0);
  tk.MoveBlankMessage(message, first);
  EXPECT_EQ(rowText(video(), 2, 2, 10), message);
}

TEST_F(BlankMessageTest, WrapsBeforeRowTwentyFiveAndBeforeColumnSeventyNine) {
  // Moves 1 to 3 with the ten characters; a 78-character message at move 4
  // puts the column back to 1; from there 67 more moves reach row 24,
  // column 68 at move 71.
  tk.MoveBlankMessage(message, first);
  nextSecond(message);
  nextSecond(message);
  nextSecond(std::string(78, '*'));
  EXPECT_EQ(rowText(video(), 5, 1, 78), std::string(78, '*'));
  // Rows go round in 24, so 67 moves from row 5 come to 72, three full rounds, which is row 24.
  // The column goes from 1 to 68.
  for (int move = 5; move <= 71; ++move) nextSecond(message);
  ASSERT_EQ(rowText(video(), 24, 68, 10), message);

  nextSecond(message);  // 10 + 68 + 1 is below 80; row 24 is not below 24
  EXPECT_EQ(rowText(video(), 24, 68, 10), blanks);
  EXPECT_EQ(rowText(video(), 1, 69, 10), message);

  nextSecond(message);  // 10 + 69 + 1 is not below 80
  EXPECT_EQ(rowText(video(), 2, 1, 10), message);
}

TEST_F(BlankMessageTest, ALongMessageStaysInColumnOne) {
  const std::string longMessage(78, '#');
  tk.MoveBlankMessage(longMessage, first);
  // 78 + 1 + 1 is not below 80, so the column returns to 1 at each move while the row goes on to 2
  // and 3.
  nextSecond(longMessage);
  EXPECT_EQ(rowText(video(), 3, 1, 78), longMessage);
}

}  // namespace
}  // namespace toolkit_test

// The screen blanker's wandering message: once a second it moves one row
// down and one column to the right, wrapping before row 25 and before its
// end would pass column 78.
#include "toolkit/toolkit.h"

namespace toolkit {

void Toolkit::MoveBlankMessage(const Text& message, int& first) {
  SetColours(7, 0);
  if (first != 0) {
    PutText(message, 1, 1);
    first = 0;
    messageRow_ = 1;
    messageCol_ = 1;
  }
  // The last step's time outlives a blanking, so a new one usually makes
  // its first move at once.
  const Text now = DosTimeText(pc_);
  if (now == messageLastTime_) return;
  const int length = static_cast<int>(message.size());
  PutText(Text(message.size(), ' '), messageRow_, messageCol_);
  messageRow_ = messageRow_ < 24 ? messageRow_ + 1 : 1;
  messageCol_ = length + messageCol_ + 1 < 80 ? messageCol_ + 1 : 1;
  PutText(message, messageRow_, messageCol_);
  messageLastTime_ = now;
}

}  // namespace toolkit

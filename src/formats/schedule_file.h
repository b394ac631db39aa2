#pragma once
// The schedule file auto.men: a stream of forty text items, four for each
// of the ten scheduled operations.
#include <array>
#include <string>

namespace shell {

using Text = std::string;

struct ScheduledOperation {
  Text Frequency, Days, DueDate, DueTime;
  int KeyNumber = 0;  // the slot in the file, 1-10: the macro key it types
};

constexpr int ScheduleSlots = 10;
inline const Text ScheduleFileName = "auto.men";

// Reads the items of the file one after the other. The byte 1Ah or the end
// of the data ends the item in progress; every item after it is empty.
class ScheduleItemReader {
 public:
  explicit ScheduleItemReader(const std::string& contents);
  Text nextItem();

 private:
  bool at(const char* text) const;
  void skipBlanks();
  std::string data_;
  size_t pos_ = 0;
};

// The ten slots of the file in file order, free ones included.
std::array<ScheduledOperation, ScheduleSlots> readScheduleSlots(const std::string& contents);

}  // namespace shell

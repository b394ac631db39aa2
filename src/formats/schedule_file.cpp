#include "formats/schedule_file.h"

namespace shell {

ScheduleItemReader::ScheduleItemReader(const std::string& contents)
    : data_(contents.substr(0, contents.find('\x1A'))) {}

bool ScheduleItemReader::at(const char* text) const { return data_.compare(pos_, std::char_traits<char>::length(text), text) == 0; }

void ScheduleItemReader::skipBlanks() {
  while (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;
}

Text ScheduleItemReader::nextItem() {
  skipBlanks();
  if (pos_ >= data_.size()) return {};
  if (data_[pos_] == '"') {
    // A quoted item keeps commas and line ends; after its closing quote and
    // any blanks one separator is taken, anything else starts the next item.
    const size_t start = pos_ + 1;
    const size_t close = data_.find('"', start);
    if (close == std::string::npos) {
      pos_ = data_.size();
      return data_.substr(start);
    }
    Text item = data_.substr(start, close - start);
    pos_ = close + 1;
    skipBlanks();
    if (at(",") || at("\n")) pos_ += 1;
    else if (at("\r\n")) pos_ += 2;
    return item;
  }
  // A plain item runs to the next comma or line end, blanks and all.
  const size_t end = data_.find_first_of(",\r\n", pos_);
  if (end == std::string::npos) {
    Text item = data_.substr(pos_);
    pos_ = data_.size();
    return item;
  }
  Text item = data_.substr(pos_, end - pos_);
  pos_ = end;
  pos_ += at("\r\n") ? 2 : 1;
  return item;
}

std::array<ScheduledOperation, ScheduleSlots> readScheduleSlots(const std::string& contents) {
  ScheduleItemReader reader(contents);
  std::array<ScheduledOperation, ScheduleSlots> slots;
  for (int n = 0; n < ScheduleSlots; ++n) {
    ScheduledOperation& slot = slots[n];
    slot.Frequency = reader.nextItem();
    slot.Days = reader.nextItem();
    slot.DueDate = reader.nextItem();
    slot.DueTime = reader.nextItem();
    slot.KeyNumber = n + 1;
  }
  return slots;
}

}  // namespace shell

#pragma once
// The computer's clock in local time, read and (where the process may) set.
#include <cstdint>
#include <ctime>
#include <string>

#include "platform/host.h"

namespace platform {

// The local time of the system clock. The calendar of the current second
// is worked out once and kept: the shell asks for the time many times each
// second, and the conversion reads the rules of the time zone every time.
class LocalClock {
 public:
  LocalTime now();

 private:
  time_t second_ = -1;
  tm calendar_{};
};

// Set the system clock; false with the reason when that is not permitted
// or the date or time does not exist.
bool setLocalDate(int year, int month, int day, std::string& why);
bool setLocalTime(int hour, int minute, int second, int hundredths, std::string& why);

// Microseconds from a time of day to a deadline in microseconds of the day,
// never negative. A deadline set shortly before midnight may lie past 24:00;
// one far ahead means that midnight has passed since it was set.
int64_t microsUntil(int64_t deadline, int64_t microsOfDay);

}  // namespace platform

#pragma once
// The computer's clock in local time, read and (where the process may) set.
#include <cstdint>
#include <string>

#include "platform/host.h"

namespace platform {

LocalTime localNow();
// Set the system clock; false with the reason when that is not permitted
// or the date or time does not exist.
bool setLocalDate(int year, int month, int day, std::string& why);
bool setLocalTime(int hour, int minute, int second, int hundredths, std::string& why);

// Microseconds from a time of day to a deadline in microseconds of the day,
// never negative. A deadline set shortly before midnight may lie past 24:00;
// one far ahead means that midnight has passed since it was set.
int64_t microsUntil(int64_t deadline, int64_t microsOfDay);

}  // namespace platform

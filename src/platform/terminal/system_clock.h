#pragma once
// The computer's clock in local time, read and (where the process may) set.
#include <string>

#include "platform/host.h"

namespace platform {

LocalTime localNow();
// Set the system clock; false with the reason when that is not permitted
// or the date or time does not exist.
bool setLocalDate(int year, int month, int day, std::string& why);
bool setLocalTime(int hour, int minute, int second, int hundredths, std::string& why);

}  // namespace platform

// The date and time texts of DOS and the weekday of a date text.
#include <chrono>
#include <cstdio>

#include "toolkit/toolkit.h"

namespace toolkit {

namespace {

// The decimal number in a field of a text; characters that are not digits
// count as nothing, so a malformed text gives some date rather than a fault.
int field(const Text& text, size_t start, size_t length) {
  int n = 0;
  for (size_t i = start; i < start + length && i < text.size(); ++i)
    if (text[i] >= '0' && text[i] <= '9') n = n * 10 + (text[i] - '0');
  return n;
}

}  // namespace

int DayOfWeek(const Text& dateText) {
  using namespace std::chrono;
  const year_month_day date{year{field(dateText, 6, 4)}, month{static_cast<unsigned>(field(dateText, 0, 2))},
                            day{static_cast<unsigned>(field(dateText, 3, 2))}};
  return static_cast<int>(weekday{sys_days{date}}.c_encoding()) + 1;
}

Text DosDateText(platform::VirtualPc& pc) {
  const platform::DosDate d = pc.dos().date();
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", d.month, d.day, d.year);
  return text;
}

Text DosTimeText(platform::VirtualPc& pc) {
  const platform::DosTime t = pc.dos().time();
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return text;
}

}  // namespace toolkit

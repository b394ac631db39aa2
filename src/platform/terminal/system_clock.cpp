/*
 * Reads the system's real-time clock as a local date plus microseconds of the day, and sets it by
 * changing either the date or the time of day and leaving the other as it is. Both setters read
 * the clock first, replace their own fields and share one routine that converts, verifies and
 * stores the result.
 */
#include "platform/terminal/system_clock.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace platform {

namespace {

constexpr int64_t kDay = 86'400'000'000LL;
constexpr int64_t kLastMicroOfDay = kDay - 1;

// Sets the clock to the local time `wanted`, keeping the fraction of a
// second `nanoseconds`; `check` says whether mktime kept the fields as given
// (it moves 31 June to 1 July without a word).
template <typename Check>
bool setClock(tm wanted, long nanoseconds, Check check, std::string& why) {
  // The fields come from the present moment, whose summer time flag may be wrong for the new date;
  // -1 makes mktime work it out.
  wanted.tm_isdst = -1;
  tm normalised = wanted;
  time_t when = mktime(&normalised);
  if (when == static_cast<time_t>(-1) || !check(normalised)) {
    why = "no such date or time";
    return false;
  }
  timespec ts{when, nanoseconds};
  if (clock_settime(CLOCK_REALTIME, &ts) != 0) {
    why = std::strerror(errno);
    return false;
  }
  return true;
}

void current(timespec& ts, tm& local) {
  clock_gettime(CLOCK_REALTIME, &ts);
  localtime_r(&ts.tv_sec, &local);
}

}  // namespace

LocalTime LocalClock::now() {
  timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  // The fraction below is taken afresh on every call; only the calendar fields are reused within a
  // second.
  if (ts.tv_sec != second_) {
    localtime_r(&ts.tv_sec, &calendar_);
    second_ = ts.tv_sec;
  }
  const tm& local = calendar_;
  LocalTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.microsOfDay = ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1'000'000LL + ts.tv_nsec / 1000;
  if (t.microsOfDay > kLastMicroOfDay) t.microsOfDay = kLastMicroOfDay;  // a leap second
  return t;
}

int64_t microsUntil(int64_t deadline, int64_t microsOfDay) {
  int64_t left = deadline - microsOfDay;
  // With a deadline of 23:59:59 and a time of 00:00:01, 86,398 s remain, over half a day; less one
  // day that is -2 s, returned as 0.
  if (left > kDay / 2) left -= kDay;
  return left > 0 ? left : 0;
}

bool setLocalDate(int year, int month, int day, std::string& why) {
  timespec ts;
  tm local;
  current(ts, local);
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  return setClock(local, ts.tv_nsec, [&](const tm& t) {
    return t.tm_year == year - 1900 && t.tm_mon == month - 1 && t.tm_mday == day;
  }, why);
}

bool setLocalTime(int hour, int minute, int second, int hundredths, std::string& why) {
  timespec ts;
  tm local;
  current(ts, local);
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  return setClock(local, hundredths * 10'000'000L, [&](const tm& t) {
    return t.tm_hour == hour && t.tm_min == minute && t.tm_sec == second;
  }, why);
}

}  // namespace platform

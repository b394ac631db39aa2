// Loading the schedule once per run and the due check that types an
// operation's macro at second 00 of its minute.
#include <cstdio>

#include "options/macros.h"
#include "schedule/schedule.h"


namespace shell {

namespace {

const Text Frequencies = "DWMO";
constexpr int kSecondsPerDay = 86'400;

// Every test is exact and case-sensitive: a malformed item simply never matches.
bool isDue(const ScheduledOperation& op, const Text& today, const Text& now) {
  if (now.substr(0, 5) != op.DueTime || now.substr(6, 2) != "00") return false;
  if (op.Frequency == "O") return op.DueDate == today;
  if (op.Frequency == "D") return true;
  if (op.Frequency == "M") return op.DueDate.size() >= 5 && op.DueDate.substr(3, 2) == today.substr(3, 2);
  if (op.Frequency == "W") {
    const size_t day = static_cast<size_t>(toolkit::DayOfWeek(today));
    return op.Days.size() >= day && op.Days[day - 1] == 'Y';
  }
  return false;  // a longer part of "DWMO"
}

}  // namespace

void Schedule::loadSchedule() {
  ScheduleCount = 0;
  std::string contents;
  platform::Dos& dos = kit_.pc.dos();
  if (dos.readIfExists(ScheduleFileName, contents) == platform::FileRead::Read) {
    for (const ScheduledOperation& slot : readScheduleSlots(contents)) {
      // Free slots are skipped; the others keep their own key number.
      if (!slot.Frequency.empty() && Frequencies.find(slot.Frequency) != Text::npos)
        ScheduleTable[ScheduleCount++] = slot;
    }
  }
  ScheduleLoaded = true;
}

void Schedule::checkSchedule(int previousSecond) {
  const Text today = toolkit::DosDateText(kit_.pc);
  Text now = toolkit::DosTimeText(kit_.pc);
  const int second = std::stoi(now.substr(0, 2)) * 3600 + std::stoi(now.substr(3, 2)) * 60 + std::stoi(now.substr(6, 2));
  const int passed = (second - previousSecond + kSecondsPerDay) % kSecondsPerDay;
  if (previousSecond >= 0 && passed > second % 60) now.replace(6, 2, "00");
  for (int i = 0; i < ScheduleCount; ++i) {
    const ScheduledOperation& op = ScheduleTable[i];
    if (!isDue(op, today, now)) continue;
    state_.ReplyKey = OperationFiredMarker;
    kit_.tk.TypeIntoKeyboard(macros_.MacroTexts[op.KeyNumber - 1]);
    return;
  }
}

// An operation can be due only at second 00 of its time: the earliest such
// time still to come, today or tomorrow (its other rules are left to the check).
int64_t Schedule::nextDueCheck() const {
  const int64_t now = kit_.pc.now().microsOfDay;
  int64_t next = -1;
  for (int i = 0; i < ScheduleCount; ++i) {
    // A time the check never matches (" 8:30") wakes the program for nothing, once.
    int hour = 0, minute = 0;
    if (std::sscanf(ScheduleTable[i].DueTime.c_str(), "%2d:%2d", &hour, &minute) != 2 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59)
      continue;
    int64_t at = hour * 3'600'000'000LL + minute * 60'000'000LL;
    if (at <= now) at += kSecondsPerDay * 1'000'000LL;
    if (next < 0 || at < next) next = at;
  }
  return next;
}

}  // namespace shell

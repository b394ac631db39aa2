// Loading the schedule once per run and the due check that types an
// operation's macro at second 00 of its minute.
#include "shell/porticor.h"

namespace shell {

namespace {

const Text Frequencies = "DWMO";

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
  platform::Dos& dos = app_.pc.dos();
  if (dos.exists(ScheduleFileName) && dos.readWholeFile(ScheduleFileName, contents)) {
    for (const ScheduledOperation& slot : readScheduleSlots(contents)) {
      // Free slots are skipped; the others keep their own key number.
      if (!slot.Frequency.empty() && Frequencies.find(slot.Frequency) != Text::npos)
        ScheduleTable[ScheduleCount++] = slot;
    }
  }
  ScheduleLoaded = true;
}

void Schedule::checkSchedule() {
  const Text today = toolkit::DosDateText(app_.pc);
  const Text now = toolkit::DosTimeText(app_.pc);
  for (int i = 0; i < ScheduleCount; ++i) {
    const ScheduledOperation& op = ScheduleTable[i];
    if (!isDue(op, today, now)) continue;
    app_.state.ReplyKey = OperationFiredMarker;
    app_.tk.TypeIntoKeyboard(app_.macros.MacroTexts[op.KeyNumber - 1]);
    return;
  }
}

}  // namespace shell

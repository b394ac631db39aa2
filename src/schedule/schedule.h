#pragma once
// The schedule of auto.men, its due check and its view (Alt-A).
#include <array>
#include <cstdint>
#include <string>

#include "formats/schedule_file.h"
#include "run/loop_services.h"
#include "run/window_kit.h"

namespace shell {

class Macros;

// What the due check leaves in ReplyKey when it fired an operation.
inline const Text OperationFiredMarker = "GX1";

class Schedule {
 public:
  Schedule(const WindowKit& kit, LoopServices& loop, RunState& state, const Macros& macros)
      : kit_(kit), loop_(loop), state_(state), macros_(macros) {}
  void loadSchedule();
  // Types the macro of the first operation due now; at most one per call.
  // `previousSecond` is the second of the day the caller last checked at
  // (-1: none): when the clock went past this minute's second 00 since then
  // (a late wake-up from :59 to :01), the check is made for second 00.
  void checkSchedule(int previousSecond = -1);
  // The time of day (microseconds, within a day from now) of the next
  // second 00 at which an operation may be due; -1 when none can be.
  int64_t nextDueCheck() const;
  void showSchedule();

  bool ScheduleLoaded = false;
  // The operations in use, in file order.
  std::array<ScheduledOperation, ScheduleSlots> ScheduleTable;
  int ScheduleCount = 0;

 private:
  WindowKit kit_;
  LoopServices& loop_;
  RunState& state_;
  const Macros& macros_;
};

}  // namespace shell

#pragma once
// The schedule of auto.men, its due check and its view (Alt-A).
#include <array>
#include <string>

#include "schedule/schedule_file.h"

namespace shell {

class Porticor;

// What the due check leaves in ReplyKey when it fired an operation.
inline const Text OperationFiredMarker = "GX1";

class Schedule {
 public:
  explicit Schedule(Porticor& app) : app_(app) {}
  void loadSchedule();
  // Types the macro of the first operation due now; at most one per call.
  void checkSchedule();
  void showSchedule();

  bool ScheduleLoaded = false;
  // The operations in use, in file order.
  std::array<ScheduledOperation, ScheduleSlots> ScheduleTable;
  int ScheduleCount = 0;

 private:
  Porticor& app_;
};

}  // namespace shell

#pragma once
// auto.men's two readers, the shell's schedule and porsetup's items, which
// show and check must read alike: a slot either reads otherwise is a
// finding.
#include <cstdlib>
#include <string>

#include "porsetup/data_files_read.h"
#include "formats/schedule_file.h"

namespace fuzzing {

inline void scheduleReadersAgree(const std::string& bytes) {
  const auto slots = shell::readScheduleSlots(bytes);
  const auto shown = menufiles::scheduleSlots(menufiles::scheduleItems(bytes));
  if (shown.size() != slots.size()) std::abort();
  for (size_t n = 0; n < slots.size(); ++n)
    if (shown[n] != menufiles::ScheduleSlot{slots[n].Frequency, slots[n].Days, slots[n].DueDate, slots[n].DueTime})
      std::abort();
}

}  // namespace fuzzing

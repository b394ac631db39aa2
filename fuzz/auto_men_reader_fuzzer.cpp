// auto.men alone: the item reader, which porsetup's show and check must
// read alike, and the schedule loaded over the DOS layer as start-up loads
// it. Fast; auto_men_fuzzer runs a whole shell on the schedule.
#include <cstdlib>

#include "fuzz_shell.h"
#include "porsetup/data_files_read.h"
#include "reader_kit.h"
#include "shell/porticor.h"
#include "schedule/schedule_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzzing::bytesOf(data, size);
  const auto slots = shell::readScheduleSlots(bytes);
  const auto shown = menufiles::scheduleSlots(menufiles::scheduleItems(bytes));
  if (shown.size() != slots.size()) std::abort();
  for (size_t n = 0; n < slots.size(); ++n)
    if (shown[n] != menufiles::ScheduleSlot{slots[n].Frequency, slots[n].Days, slots[n].DueDate, slots[n].DueTime})
      std::abort();

  fuzzing::ReaderRun run;
  shell::Porticor app(run.pc());
  run.write("auto.men", bytes);
  shell::Schedule& schedule = app.schedule;
  run.run([&] { schedule.loadSchedule(); });
  return 0;
}

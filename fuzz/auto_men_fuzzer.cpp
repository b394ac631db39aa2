// auto.men: the item reader, which porsetup's show and check must read
// alike, then a whole run of the shell that loads the schedule, reaches
// 12:00:00 (so an operation due then types its macro) and shows the
// schedule's view (Alt-A).
#include <cstdlib>

#include "fuzz_shell.h"
#include "porsetup/data_files_read.h"
#include "schedule/schedule_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzzing::bytesOf(data, size);
  const auto slots = shell::readScheduleSlots(bytes);
  const auto shown = menufiles::scheduleSlots(menufiles::scheduleItems(bytes));
  if (shown.size() != slots.size()) std::abort();
  for (size_t n = 0; n < slots.size(); ++n)
    if (shown[n] != menufiles::ScheduleSlot{slots[n].Frequency, slots[n].Days, slots[n].DueDate, slots[n].DueTime})
      std::abort();

  testkit::ShellRun run(1993, 3, 7, 11, 59, 58);
  fuzzing::writeMenu(run);
  // Macros that open a window and close it again, so the run goes on.
  run.dir.write("macro.men", testkit::macroFile({"2", "\x1B", "3"}));
  run.dir.write("auto.men", bytes);
  using namespace platform::scan;
  fuzzing::runWithStrokes(run, {{Esc, 0, 0}, {A, platform::mod::Alt, 0}, {Esc, 0, 0}}, 3);
  return 0;
}

// auto.men: the item reader, which porsetup's show and check must read
// alike, then a whole run of the shell that loads the schedule, reaches
// 12:00:00 (so an operation due then types its macro) and shows the
// schedule's view (Alt-A).
#include "fuzz_shell.h"
#include "schedule_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzzing::bytesOf(data, size);
  fuzzing::scheduleReadersAgree(bytes);

  testkit::ShellRun run(1993, 3, 7, 11, 59, 58);
  fuzzing::writeMenu(run);
  // Macros that open a window and close it again, so the run goes on.
  run.dir.write("macro.men", testkit::macroFile({"2", "\x1B", "3"}));
  run.dir.write("auto.men", bytes);
  using namespace platform::scan;
  fuzzing::runWithStrokes(run, {{Esc, 0, 0}, {A, platform::mod::Alt, 0}, {Esc, 0, 0}}, 3);
  return 0;
}

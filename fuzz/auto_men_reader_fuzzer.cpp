// auto.men alone: the item reader, which porsetup's show and check must
// read alike, and the schedule loaded over the DOS layer as start-up loads
// it. Fast; auto_men_fuzzer runs a whole shell on the schedule.
#include "fuzz_shell.h"
#include "reader_kit.h"
#include "schedule_readers.h"
#include "shell/porticor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzzing::bytesOf(data, size);
  fuzzing::scheduleReadersAgree(bytes);

  fuzzing::ReaderRun run;
  shell::Porticor app(run.pc());
  run.write("auto.men", bytes);
  shell::Schedule& schedule = app.schedule;
  run.run([&] { schedule.loadSchedule(); });
  return 0;
}

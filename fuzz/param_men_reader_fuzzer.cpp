// param.men alone: the settings reader as start-up calls it, over the DOS
// layer. Fast; param_men_fuzzer runs a whole shell on what it reads.
#include "fuzz_shell.h"
#include "reader_kit.h"
#include "formats/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::ReaderRun run;
  run.write("param.men", fuzzing::bytesOf(data, size));
  run.run([&] { shell::loadSettings(run.dos()); });
  return 0;
}

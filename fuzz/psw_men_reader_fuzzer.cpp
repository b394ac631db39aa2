// psw.men alone: the general password read over the DOS layer and
// unscrambled, as the gate reads it at every question. Fast; psw_men_fuzzer
// runs a whole shell whose gate asks for it.
#include "fuzz_shell.h"
#include "options/password_gate.h"
#include "reader_kit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::ReaderRun run;
  run.write("psw.men", fuzzing::bytesOf(data, size));
  run.run([&] {
    std::string contents;
    if (run.dos().readWholeFile("psw.men", contents)) shell::unscramblePassword(contents);
  });
  return 0;
}

// macro.men alone: the macro records read at start-up. Fast;
// macro_men_fuzzer runs a whole shell that shows and types them.
#include "fuzz_shell.h"
#include "reader_kit.h"
#include "shell/porticor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::ReaderRun run;
  shell::Porticor app(run.pc());
  run.write("macro.men", fuzzing::bytesOf(data, size));
  shell::Macros& macros = app.macros;
  run.run([&] { macros.loadMacros(); });
  return 0;
}

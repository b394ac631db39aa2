// colors.men alone: the colour table read over the DOS layer, for a colour
// display or a monochrome one. Fast; colors_men_fuzzer runs a whole shell
// with the colours.
#include "fuzz_shell.h"
#include "reader_kit.h"
#include "run/colours.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::ReaderRun run;
  run.write("colors.men", fuzzing::bytesOf(data, size));
  // The display gives only the palette the file's values replace, so each
  // input is read once, for the display its length chooses: reading it
  // for both took twice the time and met no other code.
  const bool colourDisplay = size % 2 == 0;
  run.run([&] { shell::loadColourTable(run.dos(), colourDisplay); });
  return 0;
}

// colors.men alone: the colour table read over the DOS layer, for a colour
// display and a monochrome one. Fast; colors_men_fuzzer runs a whole shell
// with the colours.
#include "fuzz_shell.h"
#include "porsetup/data_files_layout.h"
#include "reader_kit.h"
#include "shell/colours.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzzing::bytesOf(data, size);
  fuzzing::ReaderRun run;
  for (const bool colourDisplay : {true, false}) {
    // The reader deletes a file too short to hold a palette: written again.
    if (colourDisplay || bytes.size() < menufiles::ColourFileMinimum) run.write("colors.men", bytes);
    run.run([&] { shell::loadColourTable(run.dos(), colourDisplay); });
  }
  return 0;
}

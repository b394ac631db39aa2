// <menu>.MNU and <menu>.MN2: the opening, the tables and the record reads
// of a whole start of the shell, then two keys (an option, a sub-option,
// Enter...), which read the chosen record and launch or open it.
//
// The input: two key choices (see strokeFor), the length of the .MNU part
// (16 bits, little-endian), the .MNU bytes, then the .MN2 bytes.
#include <algorithm>

#include "fuzz_shell.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const size_t mnuLength = std::min<size_t>(data[2] | data[3] << 8, size - 4);
  testkit::ShellRun run;
  run.dir.write("MENU.MNU", fuzzing::bytesOf(data + 4, mnuLength));
  if (4 + mnuLength < size) run.dir.write("MENU.MN2", fuzzing::bytesOf(data + 4 + mnuLength, size - 4 - mnuLength));
  fuzzing::runWithStrokes(run, {fuzzing::strokeFor(data[0]), fuzzing::strokeFor(data[1])});
  return 0;
}

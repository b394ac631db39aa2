// The file viewer's line reader: a file opened from the menu's "%" option
// and moved through with the keys the input chooses.
//
// The input: the number of keys (its low three bits), the key choices (see
// strokeFor), then the file.
#include <algorithm>

#include "fuzz_shell.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t keys = std::min<size_t>(data[0] & 7, size - 1);
  testkit::ShellRun run;
  fuzzing::writeMenu(run);
  run.dir.write("notes.txt", fuzzing::bytesOf(data + 1 + keys, size - 1 - keys));
  std::vector<platform::KeyStroke> strokes = {platform::strokeForCharacter('3')};
  for (size_t k = 0; k < keys; ++k) strokes.push_back(fuzzing::strokeFor(data[1 + k]));
  fuzzing::runWithStrokes(run, strokes);
  return 0;
}

// The file viewer alone: a file shown in the viewer's window and moved
// through with the keys the input chooses, without the menu around it.
// Fast; file_viewer_fuzzer opens it from a whole shell's "%" option.
//
// The input, as file_viewer_fuzzer's: the number of keys (its low three
// bits), the key choices (see strokeFor), then the file.
#include <algorithm>

#include "fuzz_shell.h"
#include "reader_kit.h"
#include "shell/porticor.h"
#include "utilities/file_viewer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t keys = std::min<size_t>(data[0] & 7, size - 1);
  fuzzing::ReaderRun run;
  shell::Porticor app(run.pc());
  run.write("notes.txt", fuzzing::bytesOf(data + 1 + keys, size - 1 - keys));
  run.host.at(0.01);
  for (size_t k = 0; k < keys; ++k) run.host.key(fuzzing::strokeFor(data[1 + k])).after(0.01);
  // The viewer shows the file until Esc, or until the time limit once the
  // keys are used up.
  run.run([&] { shell::FileViewer(app, app.utilities.LastSearchText).view("notes.txt"); }, 0.05);
  return 0;
}

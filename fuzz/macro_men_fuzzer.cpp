// macro.men: the macro records read at start-up, their view (Alt-M), and
// each function key typing its macro into the type-ahead buffer.
#include "fuzz_shell.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  testkit::ShellRun run;
  fuzzing::writeMenu(run);
  run.dir.write("macro.men", fuzzing::bytesOf(data, size));
  using namespace platform::scan;
  std::vector<platform::KeyStroke> strokes = {{M, platform::mod::Alt, 0}, {Esc, 0, 0}};
  for (uint8_t key = F1; key <= F10; ++key) strokes.push_back({key, 0, 0});
  fuzzing::runWithStrokes(run, strokes);
  return 0;
}

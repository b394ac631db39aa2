// param.men: the settings reader, then a whole start of the shell with
// those settings and a minute of idling, so the clock, the date format,
// the window style and the blanker all work from what was read.
#include "fuzz_shell.h"
#include "formats/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzzing::bytesOf(data, size);
  shell::settingsLines(bytes, 18);

  testkit::ShellRun run;
  fuzzing::writeMenu(run);
  run.dir.write("param.men", bytes);
  run.host.at(61).press(platform::scan::Space);
  fuzzing::runWithStrokes(run, {fuzzing::strokeFor(0)}, 62);
  return 0;
}

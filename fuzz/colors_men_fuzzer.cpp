// colors.men: the numeric item reader, then a whole start of the shell with
// those colours and a visit to the windows that use them.
#include "fuzz_shell.h"
#include "formats/numeric_items.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzzing::bytesOf(data, size);
  shell::readNumericItems(bytes);

  testkit::ShellRun run;
  fuzzing::writeMenu(run);
  run.dir.write("colors.men", bytes);
  using platform::KeyStroke;
  using namespace platform::scan;
  namespace mod = platform::mod;
  // The sub-menu window, the macro view, the statistics and the viewer.
  fuzzing::runWithStrokes(run, {platform::strokeForCharacter('2'), {Esc, 0, 0}, {M, mod::Alt, 0}, {Esc, 0, 0},
                                {S, mod::Alt, 0}, {Esc, 0, 0}, platform::strokeForCharacter('3')});
  return 0;
}

// <menu>.MNU and <menu>.MN2 alone: opening, the option and sub-option
// tables and the record reads, without the menu screen or the main loop.
// Fast; menu_files_fuzzer runs a whole shell over the menu.
//
// The input, as menu_files_fuzzer's: two choices (here the option record
// and the sub-option record read), the length of the .MNU part (16 bits,
// little-endian), the .MNU bytes, then the .MN2 bytes.
#include <algorithm>
#include <string_view>

#include "fuzz_shell.h"
#include "reader_kit.h"
#include "shell/porticor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const size_t mnuLength = std::min<size_t>(data[2] | data[3] << 8, size - 4);
  fuzzing::ReaderRun run;
  shell::Porticor app(run.pc());
  shell::MenuFiles& menus = app.menus;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  run.write("MENU.MNU", bytes.substr(4, mnuLength));
  // An input without a .MN2 part points the shell at a sub-menu file that
  // is not there, rather than removing MENU.MN2 and making it again for
  // the next input that has one.
  if (4 + mnuLength < size) {
    run.write("MENU.MN2", bytes.substr(4 + mnuLength));
  } else {
    menus.SubMenuFileName = "NOSUB.MN2";
  }
  // A missing or malformed menu ends in the installer prompt, which waits
  // for a key until the time limit: the first wait, as no key comes.
  run.run([&] {
    menus.openMenuFiles();
    menus.loadMenuTable();
    if (menus.SubMenuDue) menus.loadSubMenuTable();
    menus.readMenuRecord(1 + data[0] % (shell::MaxOptions + 1));
    menus.readSubMenuRecord(1 + data[1] % (shell::MaxSubRecords + 1));
  }, 0.01);
  return 0;
}

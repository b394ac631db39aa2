// psw.men: the general password's reader, then a whole run of the shell in
// which every option asks for it: option 1 is chosen and the password the
// file holds is typed, so the gate compares it with its own reading.
#include "fuzz_shell.h"
#include "options/password_gate.h"
#include "param_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes = fuzzing::bytesOf(data, size);
  const std::string password = shell::unscramblePassword(bytes);

  testkit::ShellRun run;
  fuzzing::writeMenu(run);
  run.dir.write("param.men", testkit::paramFile({{9, "Yes"}}));
  run.dir.write("psw.men", bytes);
  run.host.at(0.5).type("1").after(0.2).type(password.substr(0, 30) + "\r");
  run.run(1.0);
  return 0;
}

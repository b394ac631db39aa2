#pragma once
// The shell has no stack of windows to unwind: a handler that "continues at
// the top of the main loop", a refusal that "continues at the sub-menu
// window", and an end of the run that launches nothing (the installer
// prompt, a locked session's missing menu) are thrown from where they
// happen and caught at exactly one place, Porticor::run. They carry no
// error. The end that follows every launch is not thrown: the launch
// returns up to the run (Launcher::RunEnded), as unwinding there would
// cost a good part of the time from the key to the command.

namespace shell {

struct ToMainLoop {};
struct ToSubMenu {};
struct EndOfRun {
  int exitCode = 0;
};

}  // namespace shell

#pragma once
// The shell has no stack of windows to unwind: a handler that "continues at
// the top of the main loop", a refusal that "continues at the sub-menu
// window", and the end of the run are thrown from where they happen and
// caught at exactly one place, Porticor::run. They carry no error.

namespace shell {

struct ToMainLoop {};
struct ToSubMenu {};
struct EndOfRun {
  int exitCode = 0;
};

}  // namespace shell

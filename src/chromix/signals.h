#pragma once
// The signals chromix answers: SIGTERM, SIGHUP and SIGINT end it (after the
// screen or the terminal is given back); SIGWINCH asks the terminal view to
// lay itself out again. The handlers only set flags; the display checks them
// at every frame and at every key test.

namespace chromix::signals {

// Installs the handlers (once, at start).
void install();
// The terminating signal received, or 0.
int pending();
// Whether the terminal was resized since the last call (clears the flag).
bool takeResize();
// Ends the process by the signal with its default action, as it would have
// ended had chromix not caught it.
[[noreturn]] void terminate(int signal);

}  // namespace chromix::signals

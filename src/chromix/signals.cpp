/*
 * Handlers record a signal in a flag and return; ordinary code reads the flags later and, for a
 * terminating signal, ends the process once it has cleaned up.
 */
#include "signals.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace chromix::signals {
namespace {

volatile std::sig_atomic_t terminating = 0;
volatile std::sig_atomic_t resized = 0;

void onTerminate(int signal) { terminating = signal; }
void onResize(int) { resized = 1; }

void handle(int signal, void (*handler)(int)) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a wait is cut short
  sigaction(signal, &action, nullptr);
}

}  // namespace

void install() {
  handle(SIGTERM, onTerminate);
  handle(SIGHUP, onTerminate);
  handle(SIGINT, onTerminate);
  handle(SIGWINCH, onResize);
}

int pending() { return terminating; }

bool takeResize() {
  if (!resized) return false;
  resized = 0;
  return true;
}

void terminate(int signal) {
  // The default action must be back and the signal unblocked before the raise, or the process
  // would live on. The exit is a fallback: SIGTERM, 15, gives status 143.
  std::signal(signal, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  std::raise(signal);
  std::_Exit(128 + signal);
}

}  // namespace chromix::signals

#include "platform/terminal/child_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

constexpr int kDefaultSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGWINCH, SIGSEGV, SIGBUS,
                                   SIGFPE, SIGABRT, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD};

// How long a program may take to end after its terminal hung up before it
// is killed.
constexpr int kHangUpGraceMillis = 500;

[[noreturn]] void failInChild(int reportFd) {
  int error = errno;
  ssize_t ignored = ::write(reportFd, &error, sizeof error);
  (void)ignored;
  _exit(127);
}

}  // namespace

int runChildProgram(const std::vector<std::string>& argv, const std::string& directory,
                    const std::function<void(int pid)>& running) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // The wait below hears the child stop or end as SIGCHLD, held back while
  // it waits and read from this descriptor, beside the terminal.
  sigset_t childSignal;
  sigemptyset(&childSignal);
  sigaddset(&childSignal, SIGCHLD);
  int childEvents = signalfd(-1, &childSignal, SFD_CLOEXEC | SFD_NONBLOCK);
  if (childEvents < 0) return -1;
  // The child reports a failed chdir or exec through this pipe; a successful
  // exec closes it.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    close(childEvents);
    return -1;
  }

  struct sigaction ignore {}, previousQuit {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGQUIT, &ignore, &previousQuit);

  // The program is a job of its own, in the terminal's foreground when this
  // process is: a signal that ends this process can then end all of it (the
  // interpreter and whatever that started). Nothing is delivered until the
  // job exists, and SIGTTOU, blocked, lets either side hand the terminal over.
  const bool terminal = isatty(STDIN_FILENO);
  const bool foreground = terminal && tcgetpgrp(STDIN_FILENO) == getpgrp();
  sigset_t all, previousMask;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &previousMask);
  pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    if (foreground) tcsetpgrp(STDIN_FILENO, getpid());
    for (int s : kDefaultSignals) signal(s, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (!directory.empty() && chdir(directory.c_str()) != 0) failInChild(report[1]);
    execvp(args[0], args.data());
    failInChild(report[1]);
  }
  if (pid > 0) {
    setpgid(pid, pid);
    if (foreground) tcsetpgrp(STDIN_FILENO, pid);
    if (running) running(pid);
  }
  sigset_t waitMask = previousMask;
  sigaddset(&waitMask, SIGCHLD);
  sigprocmask(SIG_SETMASK, &waitMask, nullptr);
  close(report[1]);
  int childError = 0;
  ssize_t reported = 0;
  if (pid > 0) {
    do reported = ::read(report[0], &childError, sizeof childError);
    while (reported < 0 && errno == EINTR);
  }
  close(report[0]);
  int status = 0;
  // The terminal may hang up (be closed) while the program runs: then the
  // program is asked to end with SIGHUP and killed when it has not ended
  // soon after. The kernel's own SIGHUP goes to the terminal's controlling
  // process, and to this job only once that has ended, and a program may
  // ignore it: nothing is to run on for a terminal that has gone.
  enum class Terminal { There, HungUp, Killed } state = Terminal::There;
  while (pid > 0) {
    int r = waitpid(pid, &status, WNOHANG | WUNTRACED);
    if (r == pid) {
      if (!WIFSTOPPED(status)) break;
      // Stopped (Ctrl-Z): no shell is there to resume the job, so it goes on.
      kill(-pid, SIGCONT);
      continue;
    }
    if (r < 0) {
      if (errno == EINTR) continue;
      break;
    }
    pollfd events[2] = {{childEvents, POLLIN, 0}, {terminal && state == Terminal::There ? STDIN_FILENO : -1, 0, 0}};
    int ready = poll(events, 2, state == Terminal::HungUp ? kHangUpGraceMillis : -1);
    if (ready < 0) continue;
    signalfd_siginfo heard;
    while (::read(childEvents, &heard, sizeof heard) > 0) {
    }
    if (events[1].revents & (POLLHUP | POLLERR | POLLNVAL)) {
      state = Terminal::HungUp;
      kill(-pid, SIGHUP);
      kill(-pid, SIGCONT);
    } else if (ready == 0 && state == Terminal::HungUp) {
      state = Terminal::Killed;
      kill(-pid, SIGKILL);
    }
  }
  close(childEvents);
  if (pid > 0) {
    sigprocmask(SIG_BLOCK, &all, nullptr);
    if (running) running(0);
    if (foreground) tcsetpgrp(STDIN_FILENO, getpgrp());
  }
  sigprocmask(SIG_SETMASK, &previousMask, nullptr);
  sigaction(SIGQUIT, &previousQuit, nullptr);

  if (pid < 0 || reported == static_cast<ssize_t>(sizeof childError)) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace platform

#include "platform/terminal/child_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

constexpr int kDefaultSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGWINCH, SIGSEGV, SIGBUS,
                                   SIGFPE, SIGABRT, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD};

[[noreturn]] void failInChild(int reportFd) {
  int error = errno;
  ssize_t ignored = ::write(reportFd, &error, sizeof error);
  (void)ignored;
  _exit(127);
}

}  // namespace

int runChildProgram(const std::vector<std::string>& argv, const std::string& directory) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // The child reports a failed chdir or exec through this pipe; a successful
  // exec closes it.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return -1;

  struct sigaction ignore {}, previousQuit {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGQUIT, &ignore, &previousQuit);

  pid_t pid = fork();
  if (pid == 0) {
    for (int s : kDefaultSignals) signal(s, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (!directory.empty() && chdir(directory.c_str()) != 0) failInChild(report[1]);
    execvp(args[0], args.data());
    failInChild(report[1]);
  }
  close(report[1]);
  int childError = 0;
  ssize_t reported = 0;
  if (pid > 0) {
    do reported = ::read(report[0], &childError, sizeof childError);
    while (reported < 0 && errno == EINTR);
  }
  close(report[0]);
  int status = 0;
  if (pid > 0)
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  sigaction(SIGQUIT, &previousQuit, nullptr);

  if (pid < 0 || reported == static_cast<ssize_t>(sizeof childError)) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace platform

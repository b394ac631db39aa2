// Running a program for the terminal host: exit status, directory,
// failure to start, and the terminal hanging up while it runs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/terminal/child_program.h"

namespace platform {
namespace {

TEST(TerminalChildProgram, ExitStatus) {
  EXPECT_EQ(runChildProgram({"true"}, ""), 0);
  EXPECT_EQ(runChildProgram({"sh", "-c", "exit 7"}, "."), 7);
}

TEST(TerminalChildProgram, RunsInTheDirectory) {
  EXPECT_EQ(runChildProgram({"sh", "-c", "test \"$(pwd -P)\" = \"$(cd /tmp && pwd -P)\""}, "/tmp"), 0);
}

TEST(TerminalChildProgram, SignalEndingTheChild) {
  EXPECT_EQ(runChildProgram({"sh", "-c", "kill -TERM $$"}, "."), 128 + 15);
}

TEST(TerminalChildProgram, ChildGetsDefaultSignals) {
  // This process ignores SIGINT while it owns the terminal; the child must not inherit that.
  struct sigaction ignore {}, previous{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGINT, &ignore, &previous);
  EXPECT_EQ(runChildProgram({"sh", "-c", "kill -INT $$; exit 0"}, "."), 128 + 2);
  sigaction(SIGINT, &previous, nullptr);
}

TEST(TerminalChildProgram, TheChildIsAJobOfItsOwnAndItsGroupIsHeard) {
  std::vector<int> heard;
  // Field 5 of /proc/PID/stat is the process group.
  EXPECT_EQ(runChildProgram({"sh", "-c", "set -- $(cat /proc/$$/stat); test \"$5\" = $$"}, ".",
                            [&](int group) { heard.push_back(group); }),
            0);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_GT(heard[0], 0);
  EXPECT_EQ(heard[1], 0);
}

TEST(TerminalChildProgram, AStoppedChildGoesOn) {
  // Nothing would resume it: the wait must not hang.
  EXPECT_EQ(runChildProgram({"sh", "-c", "kill -STOP $$; exit 5"}, "."), 5);
}

TEST(TerminalChildProgram, AProgramIsStoppedWhenItsTerminalHangsUp) {
  // The program's terminal is a pseudo-terminal whose other side closes once
  // the program is ready, as a terminal window closed under it; one program
  // ends at the hangup, one that ignores it is killed.
  struct Case { const char* what; const char* onHangUp; int status; };
  const Case cases[] = {
      {"a program that ends at SIGHUP", "", 128 + SIGHUP},
      {"a program that ignores SIGHUP", "trap '' HUP;", 128 + SIGKILL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int master, slave;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    fcntl(master, F_SETFD, FD_CLOEXEC);  // the terminal's other side is not the program's
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const int savedInput = dup(STDIN_FILENO);
    dup2(slave, STDIN_FILENO);
    close(slave);
    const std::string script = std::string(c.onHangUp) + " echo >&" + std::to_string(ready[1]) + "; exec sleep 30";
    int group = 0;
    int status = runChildProgram({"sh", "-c", script}, ".", [&](int g) {
      if (g == 0) return;
      group = g;
      close(ready[1]);
      char line;
      EXPECT_EQ(read(ready[0], &line, 1), 1);
      close(master);
    });
    dup2(savedInput, STDIN_FILENO);
    close(savedInput);
    close(ready[0]);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(kill(-group, 0), -1) << "a process of the program is still there";
  }
}

TEST(TerminalChildProgram, CannotStart) {
  EXPECT_EQ(runChildProgram({}, "."), -1);
  EXPECT_EQ(runChildProgram({"/nonexistent/program"}, "."), -1);
  EXPECT_EQ(runChildProgram({"true"}, "/nonexistent/directory"), -1);
}

}  // namespace
}  // namespace platform

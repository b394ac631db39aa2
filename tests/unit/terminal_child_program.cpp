// Running a program for the terminal host: exit status, directory, and
// failure to start.
#include <gtest/gtest.h>

#include <signal.h>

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

TEST(TerminalChildProgram, CannotStart) {
  EXPECT_EQ(runChildProgram({}, "."), -1);
  EXPECT_EQ(runChildProgram({"/nonexistent/program"}, "."), -1);
  EXPECT_EQ(runChildProgram({"true"}, "/nonexistent/directory"), -1);
}

}  // namespace
}  // namespace platform

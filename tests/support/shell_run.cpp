/*
 * Sets up and runs one shell over a simulated host and a temporary directory. The virtual PC is
 * built on both and the shell on that PC, so fixtures are written and events scheduled between
 * construction and run(). A run ends by the shell's own exit or by the time limit's exception.
 */
#include "shell_run.h"

#ifdef TESTKIT_REPORTS_TO_GTEST
#include <gtest/gtest.h>
#endif

#include "run/own_files.h"

namespace testkit {

// host and dir are declared before pc_ and shell_, so they exist before the PC refers to them and
// outlive it.
ShellRun::ShellRun(int year, int month, int day, int hour, int minute, int second)
    : host(year, month, day, hour, minute, second) {
  pc_ = std::make_unique<platform::VirtualPc>(host, dir.path());
  shell_ = std::make_unique<shell::Porticor>(*pc_);
}

void ShellRun::writeMenu(const std::vector<MenuOption>& options, const std::vector<SubOption>& subs,
                         const std::string& name) {
  dir.write(name + ".MNU", mnuFile(options));
  // Without sub-options no MN2 file is written; one from an earlier call stays.
  if (!subs.empty()) dir.write(name + ".MN2", mn2File(subs));
}

void ShellRun::useStateDirectory(const std::string& directory) {
  pc_->dos().useStateDirectory(directory, shell::filesTheShellWrites());
}

int ShellRun::run(double seconds) {
  host.setTimeLimitAfterLastEvent(seconds);
  int status = -1;
  try {
    status = shell_->run();
  } catch (const platform::SimTimeLimitReached&) {
    // status is still -1 here, as the exception kept run() from returning.
    timedOut = true;
  }
#ifdef TESTKIT_REPORTS_TO_GTEST
  // A check the run ended before would otherwise pass unseen. (The fuzz
  // targets build this file without GoogleTest; they schedule no checks.)
  if (const int skipped = host.checksNotRun())
    ADD_FAILURE() << skipped << " scheduled check(s) never ran: the shell ended (status " << status
                  << ") at " << host.elapsed() << " s";
#endif
  return status;
}

// A final CR LF adds no empty line: "a\r\n" gives one line, "a\r\n\r\n" gives "a" and an empty
// one.
std::vector<std::string> crlfSplit(const std::string& text) {
  std::vector<std::string> lines;
  size_t i = 0;
  while (i < text.size()) {
    size_t end = text.find("\r\n", i);
    if (end == std::string::npos) {
      lines.push_back(text.substr(i));
      break;
    }
    lines.push_back(text.substr(i, end - i));
    i = end + 2;
  }
  return lines;
}

}  // namespace testkit

#pragma once
// Running another program while the terminal is handed to it.
#include <string>
#include <vector>

namespace platform {

// Runs argv (looked up in PATH) in the directory and waits for it. The child
// starts with default signal dispositions; meanwhile this process ignores
// the terminal's SIGINT and SIGQUIT, which are the child's. Returns the exit
// status (128 + the signal when a signal ended it), or -1 when it could not
// be started.
int runChildProgram(const std::vector<std::string>& argv, const std::string& directory);

}  // namespace platform

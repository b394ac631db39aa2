#pragma once
// Running another program while the terminal is handed to it.
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Runs argv (looked up in PATH) in the directory and waits for it. The child
// starts with default signal dispositions, as a process group of its own
// that has the terminal's foreground while it runs; meanwhile this process
// ignores SIGQUIT. When the terminal (standard input) hangs up meanwhile,
// the group gets SIGHUP, and SIGKILL half a second later if it is still
// there. `running` hears the group's id once it exists (no signal comes
// between) and 0 when it has ended. Returns the exit status (128 + the
// signal when a signal ended it), or -1 when it could not be started.
int runChildProgram(const std::vector<std::string>& argv, const std::string& directory,
                    const std::function<void(int pid)>& running = {});

}  // namespace platform

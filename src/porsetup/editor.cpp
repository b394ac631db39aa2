#include "editor.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace porsetup {

std::string editorCommand() {
  for (const char* variable : {"VISUAL", "EDITOR"})
    if (const char* value = std::getenv(variable); value && *value) return value;
  return "vi";
}

int runEditor(const std::string& path) {
  // Through the shell, so that an editor given with its options works; the
  // file goes in as "$1" and needs no quoting.
  std::string command = editorCommand() + " \"$1\"";
  pid_t child = ::fork();
  if (child < 0) return 127;
  if (child == 0) {
    ::execl("/bin/sh", "sh", "-c", command.c_str(), "sh", path.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return 127;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace porsetup

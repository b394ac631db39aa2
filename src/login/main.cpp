// porticor-login: the login shell of a kiosk user. It runs the kiosk session
// on the menu directory that the system's configuration names for the user
// who logs in, and nothing else: not a command handed to it with -c (sshd,
// su, scp), not a menu the user could pick. The configuration directory is
// fixed when the program is built; no environment variable and no file of
// the user's moves it.
//
// A compiled program rather than a script: a login shell is started by
// sshd, su and login with whatever arguments and environment they pass on,
// and a script would first be read by a command interpreter that takes its
// own cues from that environment.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "version/usage_error.h"
#include "version/version.h"

namespace {

const char* const Program = "porticor-login";

void printHelp() {
  std::printf(
      "Usage: %s\n"
      "The login shell of a kiosk user: runs porticor-session --kiosk on the menu\n"
      "directory %s/users/USER, or on %s/default when the\n"
      "user has none. It runs no command given to it with -c.\n"
      "\n"
      "  -h, --help  show this help and exit\n"
      "  --version   show the version and exit\n",
      Program, PORTICOR_CONFDIR, PORTICOR_CONFDIR);
}

// The directory this program was started from, as the kernel knows it (not
// as argv[0] says): the session is installed beside it.
std::string ownDirectory() {
  char path[4096];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return "";
  std::string own(path, static_cast<size_t>(length));
  return own.substr(0, own.rfind('/'));
}

// users/USER when the configuration has it, else default. A users/USER that
// cannot be looked at for another reason than its absence is still the
// user's: the session then says what is wrong with it, rather than the
// user getting the default menu unnoticed.
std::string menuDirectory(const char* user) {
  std::string own = std::string(PORTICOR_CONFDIR) + "/users/" + user;
  struct stat status;
  if (stat(own.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR)) return own;
  return std::string(PORTICOR_CONFDIR) + "/default";
}

}  // namespace

int main(int argc, char** argv) {
  // argv[0] is "-porticor-login" when started as a login shell; nothing here
  // depends on it.
  if (argc > 1) {
    std::string option = argv[1];
    if (option == "-c") {
      std::fprintf(stderr, "%s: this account runs its menu only; commands are not run\n", Program);
      return 1;
    }
    const bool help = option == "-h" || option == "--help";
    if (argc > 2 && (help || option == "--version")) return porticor::usageError(Program, porticor::unknownArgument(argv[2]));
    if (help) {
      printHelp();
      return 0;
    }
    if (option == "--version") {
      std::printf("%s %s\n", Program, PORTICOR_VERSION);
      return 0;
    }
    return porticor::usageError(Program, porticor::unknownArgument(option));
  }

  // The real user, not $USER or $LOGNAME, which the caller sets.
  const passwd* user = getpwuid(getuid());
  if (user == nullptr) {
    std::fprintf(stderr, "%s: user id %ld is not in the user database\n", Program,
                 static_cast<long>(getuid()));
    return 1;
  }
  std::string menu = menuDirectory(user->pw_name);

  // The commands of a kiosk menu are looked up in root-owned directories
  // only, whatever the caller had in PATH.
  setenv("PATH", "/usr/local/bin:/usr/bin:/bin", 1);
  // Nor does a variable the caller passed on (su -w, an sshd that accepts
  // more) choose what runs or where the user's state lives: the blank
  // program's interpreter is the system's shell, and the state lies in the
  // home that login set.
  setenv("COMSPEC", "/bin/sh", 1);
  unsetenv("XDG_STATE_HOME");

  std::string session = ownDirectory() + "/porticor-session";
  const char* arguments[] = {"porticor-session", "--kiosk", menu.c_str(), nullptr};
  execv(session.c_str(), const_cast<char**>(arguments));
  std::fprintf(stderr, "%s: cannot run %s: %s\n", Program, session.c_str(), std::strerror(errno));
  return 1;
}

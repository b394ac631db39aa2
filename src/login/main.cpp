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
// own cues from that environment. It is linked statically, so no dynamic
// loader runs before main: nothing the environment names (LD_PRELOAD,
// LD_LIBRARY_PATH, LD_AUDIT) is loaded into it. The C library's name
// service still loads its modules for getpwuid, along LD_LIBRARY_PATH as
// it was at the start; so the program first starts itself again with the
// environment of the session, before it looks the user up.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "login/login_environment.h"
#include "version/usage_error.h"
#include "version/version.h"

extern char** environ;

namespace {

const char* const Program = "porticor-login";

void printHelp() {
  std::printf(
      "Usage: %s\n"
      "The login shell of a kiosk user: runs porticor-session --kiosk on the menu\n"
      "directory %s/users/USER, or on %s/default when the\n"
      "user has none, with an environment of its own. The session keeps its state\n"
      "in %s/USER when that directory was made for the user, else\n"
      "in the login's runtime directory. It runs no command given to it with -c.\n"
      "\n"
      "  -h, --help  show this help and exit\n"
      "  --version   show the version and exit\n",
      Program, PORTICOR_CONFDIR, PORTICOR_CONFDIR, PORTICOR_STATEDIR);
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

// Whether a path is there, or cannot be looked at for another reason than
// its absence: a directory of the user's that is there but wrong is still
// the user's, and the session then says what is wrong with it, rather than
// the user getting another one unnoticed.
bool there(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

// users/USER when the configuration has it, else default.
std::string menuDirectory(const char* user) {
  std::string own = std::string(PORTICOR_CONFDIR) + "/users/" + user;
  return there(own) ? own : std::string(PORTICOR_CONFDIR) + "/default";
}

// Where the session keeps what it writes (the commands chosen, the saved
// settings, the logs, the count of refused passwords): nowhere the login
// reads a file from, so that a home the user may not write works. The
// directory the administrator made for the user in the state directory
// (kept across logins); else the login's runtime directory (gone with the
// user's last login); else none is named, and the session keeps it in the
// home.
std::string stateDirectory(const char* user) {
  std::string own = std::string(PORTICOR_STATEDIR) + "/" + user;
  if (there(own)) return own;
  // Only the user's own, private XDG_RUNTIME_DIR is kept in the environment.
  const char* runtime = getenv("XDG_RUNTIME_DIR");
  return runtime ? std::string(runtime) + "/porticor" : "";
}

// Runs a program in place of this one, with the environment given; returns
// only when it cannot.
void run(const std::string& path, const char* const* argv, const std::vector<std::string>& environment) {
  std::vector<char*> variables;
  for (const std::string& v : environment) variables.push_back(const_cast<char*>(v.c_str()));
  variables.push_back(nullptr);
  execve(path.c_str(), const_cast<char* const*>(argv), variables.data());
  std::fprintf(stderr, "%s: cannot run %s: %s\n", Program, path.c_str(), std::strerror(errno));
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

  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: not on a terminal: this account runs its menu on a terminal only\n", Program);
    return 1;
  }

  // Nothing but what the session keeps, before the user database is read.
  std::vector<std::string> kept = login::keptEnvironment(environ, getuid());
  size_t given = 0;
  while (environ != nullptr && environ[given] != nullptr) ++given;
  if (kept.size() != given) {
    run("/proc/self/exe", argv, kept);
    return 1;
  }

  // The real user, not $USER or $LOGNAME, which the caller sets.
  const passwd* user = getpwuid(getuid());
  if (user == nullptr) {
    std::fprintf(stderr, "%s: user id %ld is not in the user database\n", Program,
                 static_cast<long>(getuid()));
    return 1;
  }
  std::string menu = menuDirectory(user->pw_name);
  std::string state = stateDirectory(user->pw_name);

  std::string session = ownDirectory() + "/porticor-session";
  std::vector<const char*> arguments = {"porticor-session", "--kiosk"};
  if (!state.empty()) arguments.insert(arguments.end(), {"--state", state.c_str()});
  arguments.insert(arguments.end(), {menu.c_str(), nullptr});
  run(session, arguments.data(), login::sessionEnvironment(kept, *user));
  return 1;
}

#include "login_environment.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace login {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A value the C library reads as a locale's name. One with a "/" in it is a
// path: glibc then loads the locale's files, or the message catalogues,
// from wherever it points.
bool localeVariable(std::string_view name) {
  return name == "LANG" || name == "LANGUAGE" || startsWith(name, "LC_");
}

bool ownPrivateDirectory(const std::string& path, uid_t uid) {
  struct stat status;
  return path[0] == '/' && lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == uid &&
         (status.st_mode & 077) == 0;
}

bool keeps(std::string_view name, const std::string& value, uid_t uid) {
  static constexpr std::string_view asGiven[] = {"TERM",       "COLORTERM",      "NO_COLOR",
                                                 "SSH_CLIENT", "SSH_CONNECTION", "SSH_TTY"};
  if (std::find(std::begin(asGiven), std::end(asGiven), name) != std::end(asGiven)) return true;
  if (localeVariable(name)) return value.find('/') == std::string::npos;
  if (name == "XDG_RUNTIME_DIR") return !value.empty() && ownPrivateDirectory(value, uid);
  return false;
}

}  // namespace

std::vector<std::string> keptEnvironment(char* const* environment, uid_t uid) {
  std::vector<std::string> kept;
  std::vector<std::string_view> names;
  for (char* const* entry = environment; entry && *entry; ++entry) {
    const char* equals = std::strchr(*entry, '=');
    if (equals == nullptr) continue;
    const std::string_view name(*entry, static_cast<size_t>(equals - *entry));
    // The first of a name is the one a program would read.
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    names.push_back(name);
    if (keeps(name, equals + 1, uid)) kept.emplace_back(*entry);
  }
  return kept;
}

std::vector<std::string> sessionEnvironment(std::vector<std::string> kept, const passwd& user) {
  kept.push_back(std::string("HOME=") + user.pw_dir);
  kept.push_back(std::string("USER=") + user.pw_name);
  kept.push_back(std::string("LOGNAME=") + user.pw_name);
  kept.push_back(std::string("SHELL=") + user.pw_shell);
  // The commands of a kiosk menu are looked up in root-owned directories
  // only, and the blank program's interpreter is the system's shell.
  kept.push_back("PATH=/usr/local/bin:/usr/bin:/bin");
  kept.push_back("COMSPEC=/bin/sh");
  return kept;
}

}  // namespace login

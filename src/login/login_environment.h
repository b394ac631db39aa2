#pragma once
// The environment of a kiosk session. The login is handed whatever sshd,
// PAM, su or getty set, some of it from files the user may have written
// (~/.pam_environment, ~/.ssh/environment); a variable the C library, the
// command interpreter or a menu program takes as a path to load, a script
// to read or an option to follow would run the user's own code. So the
// session starts from a list of the few variables it needs, taken as given
// only where their value can name no file of the user's, and from the user
// database and fixed values for the rest.
#include <pwd.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace login {

// The caller's variables that the session keeps, in the caller's order,
// one of each name: the terminal's (TERM, COLORTERM, NO_COLOR), the
// locale's (LANG, LANGUAGE, LC_*) when their value names no path, the ssh
// connection's, and XDG_RUNTIME_DIR when it is a directory of `uid`'s own
// that no one else may enter.
std::vector<std::string> keptEnvironment(char* const* environment, uid_t uid);

// The session's whole environment: the kept variables, then HOME, USER,
// LOGNAME and SHELL from the user database, the fixed PATH and COMSPEC.
std::vector<std::string> sessionEnvironment(std::vector<std::string> kept, const passwd& user);

}  // namespace login

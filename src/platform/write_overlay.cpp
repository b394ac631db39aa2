/*
 * Decides which host file a DOS name of the menu directory stands for, and refuses directories
 * whose owner or mode bits let other users change them. The free functions settle the places first
 * and give an empty or false result with a reason in `error`. WriteOverlay then keeps the chosen
 * state directory with its name patterns, and one placed file apart from them. Its look-ups try
 * the placed file, then the state directory, then the menu directory, so before `use` and `place`
 * are called every name falls through to the menu directory.
 */
#include "platform/write_overlay.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/dos_names.h"

namespace platform {

namespace {

// Whether only its owner, this user (or root, when `rootMayOwn`), may change
// a file or directory.
bool ownedSafely(const std::string& path, const struct stat& st, std::string& error, bool rootMayOwn) {
  // The effective user counts, and root's files pass only with `rootMayOwn`. Mode 0755 passes;
  // 0775 and 1777 are refused, since the sticky bit makes no difference here.
  if (st.st_uid != ::geteuid() && !(rootMayOwn && st.st_uid == 0)) error = path + " belongs to another user";
  else if (st.st_mode & (S_IWGRP | S_IWOTH)) error = path + " may be written by other users";
  else return true;
  return false;
}

bool safeDirectory(const std::string& path, std::string& error, bool rootMayOwn = false) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    error = path + " is not a directory";
    return false;
  }
  return ownedSafely(path, st, error, rootMayOwn);
}

std::string absolutePath(const std::string& path) {
  if (path[0] == '/') return path;
  // Given a null buffer, getcwd allocates one, which is freed below once it is copied.
  char* cwd = ::getcwd(nullptr, 0);
  std::string absolute = std::string(cwd ? cwd : ".") + "/" + path;
  std::free(cwd);
  return absolute;
}

// Makes a directory 0700 unless it exists.
bool makeDirectory(const std::string& path, std::string& error) {
  // EEXIST says nothing of what exists there, of its owner or its mode, so callers that need a
  // private directory call safeDirectory next. Only the last part of the path is made; its parent
  // must exist.
  if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) return true;
  error = path + ": " + std::strerror(errno);
  return false;
}

std::string stateHome(std::string& error) {
  const char* xdg = std::getenv("XDG_STATE_HOME");
  // A relative XDG_STATE_HOME is to be ignored.
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') {
    error = "neither XDG_STATE_HOME nor HOME names a directory";
    return "";
  }
  // mkdir makes one level at a time, so .local has to be there before the caller can make "state"
  // in it.
  const std::string local = std::string(home) + "/.local";
  if (!makeDirectory(local, error)) return "";
  return local + "/state";
}

}  // namespace

bool trustedMenuDirectory(const std::string& menuDirectory, const std::function<bool(const std::string&)>& steers,
                          std::string& error) {
  if (!safeDirectory(menuDirectory, error, true)) return false;
  DIR* d = ::opendir(menuDirectory.c_str());
  if (!d) {
    error = menuDirectory + ": " + std::strerror(errno);
    return false;
  }
  bool trusted = true;
  while (const dirent* e = ::readdir(d)) {
    if (!steers(e->d_name)) continue;
    // Through a symbolic link: what counts is the file read.
    const std::string path = menuDirectory + "/" + e->d_name;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && !ownedSafely(path, st, error, true)) {
      // Leaves the loop instead of returning, so that the directory is still closed.
      trusted = false;
      break;
    }
  }
  ::closedir(d);
  return trusted;
}

std::string stateNameOf(const std::string& menuDirectory) {
  std::string name;
  // The leading "/" is dropped, as every absolute path has one: /etc/my-menu becomes
  // etc-my%2Dmenu. The root directory alone keeps its slash and becomes "-", not an empty name.
  for (size_t i = menuDirectory.size() > 1 ? 1 : 0; i < menuDirectory.size(); ++i) {
    const char c = menuDirectory[i];
    if (c == '/') name += '-';
    else if (c == '-') name += "%2D";
    else if (c == '%') name += "%25";
    else name += c;
  }
  return name;
}

std::string resolveStateDirectory(const std::string& menuDirectory, const std::string& requested,
                                  std::string& error) {
  error.clear();
  if (!requested.empty()) {
    const std::string path = absolutePath(requested);
    if (!makeDirectory(path, error) || !safeDirectory(path, error)) return "";
    // Links and ".." are resolved because the overlay compares the state directory with the menu
    // directory as plain text.
    char* real = ::realpath(path.c_str(), nullptr);
    std::string absolute = real ? real : path;
    std::free(real);
    return absolute;
  }
  // A menu directory that fails here is no error, only a reason to go on to the state home, so its
  // message is dropped. Root's directory is refused to other users here, even when access allows
  // writing.
  std::string unused;
  if (::access(menuDirectory.c_str(), W_OK) == 0 && safeDirectory(menuDirectory, unused)) return menuDirectory;
  std::string home = stateHome(error);
  if (home.empty() || !makeDirectory(home, error)) return "";
  const std::string ours = home + "/porticor";
  // The parent is checked before anything is made in it: whoever may change it could swap the
  // directory below.
  if (!makeDirectory(ours, error) || !safeDirectory(ours, error)) return "";
  const std::string path = ours + "/" + stateNameOf(menuDirectory);
  if (!makeDirectory(path, error) || !safeDirectory(path, error)) return "";
  return path;
}

std::string resolveBatchFile(const std::string& requested, std::string& error) {
  const std::string path = absolutePath(requested);
  // An absolute path always holds a slash, so rfind finds one. An empty request ends in the slash
  // absolutePath adds and is refused below.
  const size_t slash = path.rfind('/');
  if (slash + 1 == path.size()) {
    error = path + " names a directory, not a file";
    return "";
  }
  // For /run.bat the part before the slash is empty, so "/" is named outright. The file itself
  // need not exist yet.
  return safeDirectory(slash == 0 ? "/" : path.substr(0, slash), error) ? path : "";
}

void WriteOverlay::use(std::string stateDirectory, std::vector<std::string> names) {
  stateDirectory_ = std::move(stateDirectory);
  names_ = std::move(names);
}

// There is one placed file at a time; a second call replaces the first.
void WriteOverlay::place(std::string dosName, std::string hostPath) {
  placedName_ = std::move(dosName);
  placedPath_ = std::move(hostPath);
}

bool WriteOverlay::placed(const std::string& dosName) const {
  return !placedPath_.empty() && dosWildcardMatch(placedName_, dosName);
}

bool WriteOverlay::holds(const std::string& dosName) const {
  // A name with a path or drive in it is never held, whatever the patterns would match.
  if (stateDirectory_.empty() || dosName.find_first_of("\\/:") != std::string::npos) return false;
  for (const std::string& pattern : names_)
    if (dosWildcardMatch(pattern, dosName)) return true;
  return false;
}

std::string WriteOverlay::readPath(NameTable& names, const std::string& menuDirectory, const std::string& dosName,
                                   LastName* last) const {
  // The placed file wins over both directories. No directory was searched for it, hence Unknown.
  if (placed(dosName)) {
    if (last) *last = LastName::Unknown;
    return placedPath_;
  }
  // (A menu directory that is its own state directory has one copy.)
  if (holds(dosName) && stateDirectory_ != menuDirectory) {
    const std::string inState = names.hostPathFor(stateDirectory_, dosName);
    struct stat st;
    // Until a copy has been written to the state directory, this fails and the menu directory's
    // file is read.
    if (::stat(inState.c_str(), &st) == 0) {
      if (last) *last = S_ISREG(st.st_mode) ? LastName::File : LastName::NotFile;
      return inState;
    }
  }
  return names.hostPathFor(menuDirectory, dosName, last);
}

std::string WriteOverlay::beneathPath(NameTable& names, const std::string& menuDirectory,
                                      const std::string& dosName) const {
  if (stateDirectory_ == menuDirectory) return "";
  // Equal paths mean that reading already reaches the menu directory's file, so nothing lies
  // beneath. A placed file with another path also counts as lying over it.
  const std::string read = readPath(names, menuDirectory, dosName), own = names.hostPathFor(menuDirectory, dosName);
  return read == own ? "" : own;
}

std::string WriteOverlay::writePath(NameTable& names, const std::string& menuDirectory,
                                    const std::string& dosName) const {
  if (placed(dosName)) return placedPath_;
  // Unlike readPath, this does not ask whether a copy exists, so the first write can create it.
  return names.hostPathFor(holds(dosName) ? stateDirectory_ : menuDirectory, dosName);
}

}  // namespace platform

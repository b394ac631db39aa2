#pragma once
// The write overlay of the menu directory. A menu directory may be shared
// and read-only (root's, under /etc); the files the program writes there
// live in a state directory of the user's own instead. A name the overlay
// holds is written to the state directory and read from it first, then
// from the menu directory; every other name is the menu directory's alone,
// so nothing put into the state directory can stand in for a menu.
#include <functional>
#include <string>
#include <vector>

#include "platform/dos_names.h"

namespace platform {

// The state directory for a menu directory (an absolute path): `requested`
// when given; else the menu directory when the user may write it and it is
// safe; else ${XDG_STATE_HOME:-$HOME/.local/state}/porticor/ plus a name made
// from the menu directory's path. A directory made here is made 0700. One
// that is not a directory, belongs to another user or may be written by
// group or others is refused: empty result, the reason in `error`.
std::string resolveStateDirectory(const std::string& menuDirectory, const std::string& requested,
                                  std::string& error);

// The batch file a session names (`requested`, relative to the current
// directory), as an absolute path: its directory must be one that only this
// user may change, as a state directory, or another could put commands of
// their own in its place. Empty when refused, the reason in `error`.
std::string resolveBatchFile(const std::string& requested, std::string& error);

// Whether a menu directory may be trusted by a locked session: it and the
// files in it that `steers` names (those that say what runs) belong to root
// or to this user, and neither group nor others may write them, or they
// could put a menu of their own before the user. The reason in `error`.
bool trustedMenuDirectory(const std::string& menuDirectory, const std::function<bool(const std::string&)>& steers,
                          std::string& error);

// The name under the state home that stands for a menu directory: its path
// with "/" as "-" ("%" and "-" of the path written as %25 and %2D, so that
// two directories never share a name).
std::string stateNameOf(const std::string& menuDirectory);

class WriteOverlay {
 public:
  // The files of these DOS names (wildcards allowed) go to `stateDirectory`.
  void use(std::string stateDirectory, std::vector<std::string> names);
  // The file of this DOS name (no wildcards) is the host file `hostPath`,
  // for reading and writing, wherever the other names go.
  void place(std::string dosName, std::string hostPath);
  // Empty while none is used.
  const std::string& stateDirectory() const { return stateDirectory_; }

  // The host path to read a DOS name from, and the one to write it to,
  // looked up in `names`; `last`, when given, gets what the look-up learnt
  // of the name read.
  std::string readPath(NameTable& names, const std::string& menuDirectory, const std::string& dosName,
                       LastName* last = nullptr) const;
  std::string writePath(NameTable& names, const std::string& menuDirectory, const std::string& dosName) const;
  // The menu directory's own file of a name the state directory holds a
  // copy of, when that is a directory apart; empty otherwise.
  std::string beneathPath(NameTable& names, const std::string& menuDirectory, const std::string& dosName) const;

 private:
  bool holds(const std::string& dosName) const;
  bool placed(const std::string& dosName) const;
  std::string stateDirectory_;
  std::vector<std::string> names_;
  std::string placedName_, placedPath_;
};

}  // namespace platform

#pragma once
// What a locked session never shows, whatever name it is asked for by. A
// file is known by its device and inode, so a hard link or a symbolic link
// under another name is the file itself and a copy is a file of its own:
// the shell's data files in the menu and state directories, and every file
// the process holds open (an old menu file that a rebuild renamed over is
// still readable through its descriptor, passwords and all). Nothing on
// /proc is shown either, nor anything reached through a link of /proc to
// an open file, a working directory or a root (/dev/fd, /dev/stdin, the
// descriptors of the user's other sessions). And a file whose own name,
// where its path finally leads, is that of a data file is refused wherever
// it lies: another menu's MENU.MNU, by any link to it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct FileIdentity {
  uint64_t device = 0, inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

class FileGuard {
 public:
  // The files of these directories whose names `guarded` gives, the files
  // the process holds open now, and any file of such a name.
  FileGuard(const std::vector<std::string>& directories, const std::function<bool(const std::string&)>& guarded);

  // Opens a host path for reading when the guard lets it be shown: the
  // descriptor, or -1 with errno (EACCES for a file the guard refuses).
  // The guard looks at the file opened, not at its name, so a name that
  // changes between a look and the open leads to nothing it refuses.
  int open(const std::string& path) const;
  // Whether the guard refuses the file a host path leads to (a path that
  // leads nowhere is not refused: there is nothing to show).
  bool refuses(const std::string& path) const;

 private:
  // -1 with errno, or a descriptor opened with these flags where no link
  // of /proc was followed on the way.
  static int openWithoutProcLinks(const std::string& path, int flags);
  bool refusesOpened(int fd) const;

  std::function<bool(const std::string&)> guarded_;
  std::vector<FileIdentity> files_;
};

}  // namespace platform

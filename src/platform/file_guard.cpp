#include "platform/file_guard.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace platform {

namespace {

// Where /proc/self/fd cannot be read (no /proc mounted), descriptors are
// looked for up to this one.
constexpr int DescriptorsLookedAt = 1024;

void addIdentity(std::vector<FileIdentity>& files, const struct stat& st) {
  files.push_back({static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)});
}

void addHeldFiles(std::vector<FileIdentity>& files) {
  struct stat st;
  if (DIR* fds = ::opendir("/proc/self/fd")) {
    while (const dirent* e = ::readdir(fds)) {
      char* end = nullptr;
      const long fd = std::strtol(e->d_name, &end, 10);
      if (end != e->d_name && *end == '\0' && ::fstat(static_cast<int>(fd), &st) == 0) addIdentity(files, st);
    }
    ::closedir(fds);
    return;
  }
  for (int fd = 0; fd < DescriptorsLookedAt; ++fd)
    if (::fstat(fd, &st) == 0) addIdentity(files, st);
}

}  // namespace

FileGuard::FileGuard(const std::vector<std::string>& directories,
                     const std::function<bool(const std::string&)>& guarded)
    : guarded_(guarded) {
  for (const std::string& directory : directories) {
    DIR* d = ::opendir(directory.c_str());
    if (!d) continue;
    while (const dirent* e = ::readdir(d)) {
      struct stat st;
      if (guarded(e->d_name) && ::stat((directory + "/" + e->d_name).c_str(), &st) == 0) addIdentity(files_, st);
    }
    ::closedir(d);
  }
  addHeldFiles(files_);
}

int FileGuard::openWithoutProcLinks(const std::string& path, int flags) {
  // The links of /proc to open files, working directories and roots jump
  // past every name on the way; the kernel refuses to follow them here.
  open_how how{};
  how.flags = static_cast<uint64_t>(flags | O_CLOEXEC);
  how.resolve = RESOLVE_NO_MAGICLINKS;
  long fd;
  do fd = ::syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof how); while (fd < 0 && errno == EINTR);
  // A kernel without openat2 cannot say where a path led: nothing is shown.
  if (fd < 0 && errno == ENOSYS) errno = EACCES;
  return static_cast<int>(fd);
}

bool FileGuard::refusesOpened(int fd) const {
  struct statfs fs;
  struct stat st;
  if (::fstatfs(fd, &fs) != 0 || fs.f_type == PROC_SUPER_MAGIC || ::fstat(fd, &st) != 0) return true;
  // Only files and directories: a name that became a device or a pipe
  // since it was listed is not read.
  if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return true;
  const FileIdentity identity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
  if (std::find(files_.begin(), files_.end(), identity) != files_.end()) return true;
  // The name the descriptor leads to, after every link on the way.
  char target[4096];
  const ssize_t length =
      ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
  // Without /proc the name cannot be told: the identities above still hold.
  if (length <= 0) return false;
  const std::string path(target, static_cast<size_t>(length));
  return S_ISREG(st.st_mode) && guarded_(path.substr(path.rfind('/') + 1));
}

int FileGuard::open(const std::string& path) const {
  // Not blocking: a name that became a pipe does not hang the open.
  const int fd = openWithoutProcLinks(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (fd < 0 || !refusesOpened(fd)) return fd;
  ::close(fd);
  errno = EACCES;
  return -1;
}

bool FileGuard::refuses(const std::string& path) const {
  const int fd = openWithoutProcLinks(path, O_PATH);
  if (fd < 0) return errno == ELOOP || errno == EACCES;
  const bool refused = refusesOpened(fd);
  ::close(fd);
  return refused;
}

}  // namespace platform

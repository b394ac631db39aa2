/*
 * Finds, reads and replaces files in one directory, with names matched regardless of letter case.
 * Reading and replacing both go through the same lookup, so a new content lands on the file that a
 * read would have returned. Replacing works in stages: all temporaries are written and flushed,
 * then renamed over their targets, and removals come last.
 */
#include "menu_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <strings.h>

namespace porsetup {

namespace fs = std::filesystem;

namespace {

std::runtime_error failure(const std::string& what, const std::string& name, int error) {
  return std::runtime_error("cannot " + what + " " + name + ": " + std::strerror(error));
}

// A write may take only part of the bytes: if 512 of 700 are accepted, the next turn sends the
// remaining 188. An interrupted call is simply repeated.
void writeAll(int fd, const std::string& bytes, const std::string& name) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw failure("write", name, errno);
    done += static_cast<size_t>(n);
  }
  // Flushed before the caller renames the file, so that the new name does not come to stand for
  // contents that have not reached the disk.
  if (::fsync(fd) != 0) throw failure("write", name, errno);
}

// A replaced file keeps its permissions; a new one gets those asked for, or
// the usual ones.
mode_t modeFor(const std::string& target, std::optional<mode_t> newMode) {
  struct stat old;
  if (::stat(target.c_str(), &old) == 0) return old.st_mode & 07777;
  if (newMode) return *newMode;
  // The mask can be read only by setting it, so it is put back at once. With a mask of 022 a new
  // file gets 0644.
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

// The exact spelling wins over any other. Failing that, the first match in directory order is
// taken, and a directory that cannot be opened gives nullopt.
std::optional<std::string> MenuDirectory::find(const std::string& name) const {
  std::error_code ec;
  if (fs::is_regular_file(fs::path(path_) / name, ec)) return name;
  for (const auto& entry : fs::directory_iterator(path_, ec)) {
    std::string candidate = entry.path().filename().string();
    if (::strcasecmp(candidate.c_str(), name.c_str()) == 0 && entry.is_regular_file(ec)) return candidate;
  }
  return std::nullopt;
}

// A file that cannot be opened gives nullopt just like a missing one, while an empty file gives an
// empty string; callers tell these apart.
std::optional<std::string> MenuDirectory::read(const std::string& name) const {
  std::optional<std::string> found = find(name);
  if (!found) return std::nullopt;
  std::ifstream in(fs::path(path_) / *found, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void MenuDirectory::replace(const std::vector<DataFile>& files) const {
  struct Pending {
    std::string target, temporary;
  };
  std::vector<Pending> written;
  auto discard = [&] {
    for (const Pending& p : written) ::unlink(p.temporary.c_str());
  };
  try {
    for (const DataFile& f : files) {
      if (!f.bytes) continue;
      // Keeps the spelling already on disk, so that writing menu.mnu replaces MENU.MNU and does
      // not put a second file beside it.
      std::string target = (fs::path(path_) / find(f.name).value_or(f.name)).string();
      std::string temporary = (fs::path(path_) / ("." + f.name + ".XXXXXX")).string();
      int fd = ::mkstemp(temporary.data());
      if (fd < 0) throw failure("create a file in", path_, errno);
      // Recorded before anything is written, so that discard also removes a temporary whose
      // writing fails.
      written.push_back({target, temporary});
      try {
        writeAll(fd, *f.bytes, f.name);
      } catch (...) {
        ::close(fd);
        throw;
      }
      // mkstemp creates a file for its owner alone, so the permissions have to be set explicitly.
      if (::fchmod(fd, modeFor(target, f.newMode)) != 0 || ::close(fd) != 0) throw failure("write", f.name, errno);
    }
  } catch (...) {
    discard();
    throw;
  }
  for (const Pending& p : written)
    if (::rename(p.temporary.c_str(), p.target.c_str()) != 0) {
      // Saved first, because the unlink calls in discard may overwrite errno.
      int error = errno;
      discard();
      throw failure("replace", p.target, error);
    }
  for (const DataFile& f : files)
    if (!f.bytes)
      if (std::optional<std::string> old = find(f.name)) fs::remove(fs::path(path_) / *old);
}

}  // namespace porsetup

#include "reader_kit.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <vector>

namespace fuzzing {

namespace fs = std::filesystem;

namespace {

// The process's directory, in memory where the system has a memory file
// system: a file rewritten at every input then costs no disk writes, which
// would bound the rate at a few thousand inputs a second.
class Directory {
 public:
  Directory() {
    std::error_code error;
    const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string name = (base / "porticor-fuzz-XXXXXX").string();
    std::vector<char> chars(name.begin(), name.end());
    chars.push_back('\0');
    if (!::mkdtemp(chars.data())) throw std::runtime_error("mkdtemp failed");
    path = chars.data();
  }
  ~Directory() {
    for (const auto& [name, fd] : open_) ::close(fd);
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }

  // The file of that name with these bytes, and only these. Written over
  // its descriptor, kept open from the input before, and cut to its new
  // length when it was longer: an open that truncates costs a look-up of
  // the name and gives the file's pages back to the system, to be taken
  // again at once. A file the reader removed or replaced is made afresh.
  void write(const std::string& name, std::string_view bytes) {
    off_t length = 0;
    int fd = descriptorOf(name, length);
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
      if (n < 0 && errno != EINTR) throw std::runtime_error("cannot write " + name);
      if (n > 0) done += static_cast<size_t>(n);
    }
    if (length > static_cast<off_t>(bytes.size()) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
      throw std::runtime_error("cannot write " + name);
  }

  fs::path path;

 private:
  // The descriptor of the file of that name, and the file's length now.
  int descriptorOf(const std::string& name, off_t& length) {
    const auto kept = open_.find(name);
    struct stat st;
    if (kept != open_.end() && ::fstat(kept->second, &st) == 0 && st.st_nlink > 0) {
      length = st.st_size;
      return kept->second;
    }
    forget(name);
    length = 0;
    // With the system's calls, not a stream: a stream's buffer and locale,
    // made for every file of every input, cost a tenth of the fast targets' time.
    const int fd = ::open((path / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot write " + name);
    open_[name] = fd;
    return fd;
  }

  void forget(const std::string& name) {
    const auto kept = open_.find(name);
    if (kept == open_.end()) return;
    ::close(kept->second);
    open_.erase(kept);
  }

  std::map<std::string, int> open_;
};

Directory& directory() {
  static Directory dir;
  return dir;
}

}  // namespace

ReaderRun::ReaderRun() : pc_(host, directory().path.string()) {}

void ReaderRun::write(const std::string& name, std::string_view bytes) { directory().write(name, bytes); }

}  // namespace fuzzing

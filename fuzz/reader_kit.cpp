#include "reader_kit.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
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
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

const Directory& directory() {
  static const Directory dir;
  return dir;
}

}  // namespace

ReaderRun::ReaderRun() : pc_(std::make_unique<platform::VirtualPc>(host, directory().path.string())) {}

// With the system's calls, not a stream: a stream's buffer and locale,
// made for every file of every input, cost a tenth of the fast targets' time.
void ReaderRun::write(const std::string& name, const std::string& bytes) {
  const int fd = ::open((directory().path / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot write " + name);
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno != EINTR) throw std::runtime_error("cannot write " + name);
    if (n > 0) done += static_cast<size_t>(n);
  }
  ::close(fd);
}

void ReaderRun::remove(const std::string& name) {
  std::error_code ignored;
  fs::remove(directory().path / name, ignored);
}

}  // namespace fuzzing

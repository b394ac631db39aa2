/*
 * Gives a test a scratch directory that lives as long as its object, with byte-exact reading and
 * writing of files in it, and a guard that takes away write permission for a while.
 */
#include "data_files.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace testkit {

TempDir::TempDir() {
  std::string base = std::filesystem::temp_directory_path() / "porticor-test-XXXXXX";
  // mkdtemp replaces the X's in place, so it needs a writable copy ending in a null.
  std::vector<char> name(base.begin(), base.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
  path_ = name.data();
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(file(name), std::ios::binary | std::ios::trunc) << bytes;
}

std::string TempDir::read(const std::string& name) const {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(file(name), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool TempDir::exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

bool TempDir::holdsTemporaryFile() const {
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    const std::string name = entry.path().filename();
    if (name[0] == '.' && name.size() > 4 && name.compare(name.size() - 4, 4, ".new") == 0) return true;
  }
  return false;
}

ReadOnly::ReadOnly(const std::string& dir) : dir_(dir) { ::chmod(dir_.c_str(), 0555); }
// Write permission must be back before the directory's contents can be removed.
ReadOnly::~ReadOnly() { ::chmod(dir_.c_str(), 0700); }

}  // namespace testkit

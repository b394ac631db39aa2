#pragma once
// The files of a menu directory. The shell matches file names without
// regard to letter case, so a name here finds MENU.MNU as well as menu.mnu,
// and a file written replaces the one the shell would read.
#include <optional>
#include <string>
#include <vector>

#include "menu_build.h"

namespace porsetup {

class MenuDirectory {
 public:
  explicit MenuDirectory(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  // The name on disk of a file, matched as the shell matches it.
  std::optional<std::string> find(const std::string& name) const;
  std::optional<std::string> read(const std::string& name) const;

  // Replaces the files all together: every new content goes to a temporary
  // file beside its target first; only when all are written are they renamed
  // over the old ones, and the files to remove are removed. Throws
  // std::runtime_error naming the file and the reason; a failure while
  // writing leaves every old file as it was.
  void replace(const std::vector<DataFile>& files) const;

 private:
  std::string path_;
};

}  // namespace porsetup

#pragma once
// The data files a menu source stands for, byte for byte.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "menu_source.h"

namespace porsetup {

// A file to write, or to remove when `bytes` is nullopt. A new file gets
// `newMode`, when given, else the usual permissions.
struct DataFile {
  std::string name;
  std::optional<std::string> bytes;
  std::optional<mode_t> newMode = std::nullopt;
};

// The menu's .MNU and .MN2 (the .MN2 removed when no option has
// sub-options), then the directory's shared files for the sections the
// source gives. The sub-options go to the .MN2 in the order the shell
// matches them: the groups in the order of their options.
std::vector<DataFile> buildFiles(const MenuSource& source);

}  // namespace porsetup

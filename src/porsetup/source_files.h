#pragma once
// Menu sources on disk and the data files they build together.
#include <string>
#include <vector>

#include "menu_build.h"

namespace porsetup {

// The text of a source file; throws std::runtime_error when it cannot be read.
std::string readSourceFile(const std::string& path);

// The data files of one or more sources (a menu and the menus its "#" lines
// switch to). Throws SourceError for a mistake in a source, and
// std::runtime_error when two sources give the same file.
std::vector<DataFile> buildSources(const std::vector<std::string>& paths);

}  // namespace porsetup

#pragma once
// Reads a menu source (YAML, UTF-8) into a MenuSource, checking every field
// against what the data files can hold. The first mistake throws a
// SourceError that names the file, the line and the field.
#include <string>

#include "menu_source.h"

namespace porsetup {

MenuSource parseSource(const std::string& text, const std::string& fileName);

}  // namespace porsetup

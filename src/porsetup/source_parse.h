#pragma once
// Reads a menu source (YAML, UTF-8) into a MenuSource, checking every field
// against what the data files can hold. The first mistake throws a
// SourceError that names the file, the line and the field.
#include <yaml-cpp/node/node.h>

#include <string>

#include "menu_source.h"

namespace porsetup {

MenuSource parseSource(const std::string& text, const std::string& fileName);

// parseSource's two steps: the text loaded as YAML, then the tree checked
// and read. A tree built in memory reads as a loaded one; a node of it,
// having no line, is placed at the line of the last node read with one.
YAML::Node loadSource(const std::string& text, const std::string& fileName);
MenuSource readSource(const YAML::Node& root, const std::string& fileName);

}  // namespace porsetup

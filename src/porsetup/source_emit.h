#pragma once
// Writes a MenuSource as the readable YAML source that parseSource reads
// back to the same MenuSource.
#include <string>
#include <vector>

#include "menu_source.h"

namespace porsetup {

// A text in code page 437 as a YAML scalar: plain where every YAML reader,
// 1.1 or 1.2, reads it back as the same text, else in double quotes with escapes for the control codes.
std::string yamlScalar(const std::string& cp437);

// The settings section of these param.men lines, each at its default
// marked so.
std::string settingsSource(const std::vector<std::string>& lines);

// An option or sub-option as the lines of a list entry at `indent`.
std::vector<std::string> recordLines(const menufiles::MenuOption& record, size_t indent, const std::string& comment);

// The source; `notes` go first as comments, `trailer` lines (comments
// already) at the end.
std::string emitSource(const MenuSource& source, const std::vector<std::string>& notes,
                       const std::vector<std::string>& trailer);

}  // namespace porsetup

#pragma once
// Builds sources into a directory and says what was written and what the
// check of the result finds.
#include <iosfwd>
#include <string>
#include <vector>

#include "menu_check.h"
#include "menu_directory.h"

namespace porsetup {

// The first line of the report says whether anything changed, for scripts
// and configuration-management tools: "porsetup: wrote FILE..." and/or
// "removed FILE...", or this line when every file already held what the
// sources build (nothing is written then).
inline constexpr const char* NoChangeLine = "porsetup: no change";

// Throws SourceError or std::runtime_error, having written nothing.
void buildAndReport(const MenuDirectory& dir, const std::vector<std::string>& sources, std::ostream& out);

// Prints the findings of a check, a line each ("file: message").
void printFindings(const std::vector<Finding>& findings, const std::string& prefix, std::ostream& out);

}  // namespace porsetup

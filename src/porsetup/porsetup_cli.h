#pragma once
// The porsetup command: build, show, check, or (without arguments) start or
// edit the menu of a directory.
#include <iosfwd>
#include <string>
#include <vector>

namespace porsetup {

// Runs porsetup with its arguments (without the program name) on the menu
// directory `dir`; returns the exit status.
int runPorsetup(const std::vector<std::string>& args, const std::string& dir, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace porsetup

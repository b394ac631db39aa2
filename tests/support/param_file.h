#pragma once
// param.men for fixtures: the built-in defaults with some lines changed.
#include <string>
#include <utility>
#include <vector>

namespace testkit {

// Each change is a line number (1-18) and its new text.
std::string paramFile(const std::vector<std::pair<int, std::string>>& changes);

}  // namespace testkit

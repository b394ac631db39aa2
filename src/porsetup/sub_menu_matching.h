#pragma once
// How the shell pairs the records of <menu>.MN2 with the options of
// <menu>.MNU: strictly in order, each "-" option taking the records that
// follow for as long as their parent title is its title, at most five.
#include <string>
#include <vector>

#include "porsetup/data_files_layout.h"

namespace porsetup {

struct SubMenuMatch {
  // For each option (0-based), the indices of the records it takes.
  std::vector<std::vector<size_t>> groups;
  // The first record no option takes; the shell offers none from there on.
  size_t firstUntaken = 0;
};

// `titles` are the option titles, trailing blanks removed; only the first
// sixteen and the first eighty records count, as in the shell.
SubMenuMatch matchSubMenus(const std::vector<std::string>& titles, const std::vector<menufiles::SubOption>& records);

}  // namespace porsetup

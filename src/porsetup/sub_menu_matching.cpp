/*
 * Pairs sub-option records with options in one forward pass, with a single cursor j that moves on
 * only when an option takes the record under it.
 */
#include "sub_menu_matching.h"

#include <algorithm>

namespace porsetup {

SubMenuMatch matchSubMenus(const std::vector<std::string>& titles, const std::vector<menufiles::SubOption>& records) {
  SubMenuMatch match;
  size_t options = std::min(titles.size(), menufiles::MaxOptions);
  size_t n = std::min(records.size(), menufiles::MaxSubRecords);
  match.groups.resize(options);
  size_t j = 0;
  for (size_t i = 0; i < options && j < n; ++i) {
    if (titles[i].empty() || titles[i][0] != '-') continue;
    // A sixth record of this title stays under the cursor and blocks later options of other
    // titles.
    while (j < n && match.groups[i].size() < menufiles::MaxSubOptions && records[j].parentTitle == titles[i])
      match.groups[i].push_back(j++);
  }
  match.firstUntaken = j;
  return match;
}

}  // namespace porsetup

#pragma once
// `porsetup check`: what the shell will make of the data files in a
// directory, and where that is not what their author may expect.
#include <string>
#include <vector>

#include "menu_directory.h"

namespace porsetup {

struct Finding {
  std::string file;
  std::string message;  // UTF-8
};

// The given menus (none: the menu the shell starts in), with every menu
// their "#" lines reach, and when `shared` the files all menus share.
std::vector<Finding> checkDirectory(const MenuDirectory& dir, const std::vector<std::string>& menus, bool shared);

}  // namespace porsetup

#pragma once
// The source of the data files in a directory, for `porsetup show`: what
// the shell reads from them, in the form that builds the same bytes again.
#include <string>

#include "menu_directory.h"

namespace porsetup {

// The menu that param.men names (MENU when it names none) with the
// directory's shared files; or, when `menuName` is given, only that menu's
// two files. Throws std::runtime_error when the menu's .MNU does not exist.
std::string showMenu(const MenuDirectory& dir, const std::string& menuName);

// The menu the shell starts in: param.men line 1, or MENU.
std::string startMenuName(const MenuDirectory& dir);

}  // namespace porsetup

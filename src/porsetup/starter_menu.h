#pragma once
// The menu source porsetup writes into a directory that has no menu yet.
#include <string>

namespace porsetup {

std::string starterMenu();
// The one for a kiosk (porsetup --kiosk): no editor, no installer, no shell.
extern const char* const KioskStarterMenu;

}  // namespace porsetup

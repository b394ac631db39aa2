#pragma once
// The menu source porsetup writes into a directory that has no menu yet.

namespace porsetup {

extern const char* const StarterMenu;

}  // namespace porsetup

#pragma once
// DOS file names over a Linux directory tree: a DOS path (drive prefix,
// "\" or "/" separators) is matched component by component against the
// host's names without regard to letter case; DOS wildcards.
#include <string>

namespace platform {

// The host path a DOS path names, relative to `currentDir` unless it starts
// at the root. Components that exist are matched case-insensitively (an
// exact match wins); a component that does not exist keeps the letters as
// written, so a new file gets the name it was given.
std::string hostPathFor(const std::string& currentDir, const std::string& dosPath);

// Splits a DOS path into its directory part (up to and including the last
// separator, or the drive prefix) and its last component.
void splitDosPath(const std::string& dosPath, std::string& directory, std::string& name);

// Whether `name` matches the DOS wildcard `pattern`, letters compared
// without case: "?" matches one character, "*" any run; a pattern that ends
// in ".*" also matches names without an extension, so "*.*" matches every name.
bool dosWildcardMatch(const std::string& pattern, const std::string& name);

// True for a drive prefix other than C: (the only drive there is).
bool namesOtherDrive(const std::string& dosPath);

}  // namespace platform

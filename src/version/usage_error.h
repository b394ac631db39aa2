#pragma once
// The one answer of every porticor program to a command line it cannot
// take: a line naming what is wrong, a line pointing to --help, status 2.
// An argument that begins with "-" is taken as an option wherever it
// stands (a program that takes operands ends its options at "--").
#include <cstdio>
#include <string>

namespace porticor {

inline constexpr int UsageStatus = 2;

// "unknown option -x" for what looks like an option, else
// "unexpected argument x".
inline std::string unknownArgument(const std::string& arg) {
  return (arg.size() > 1 && arg[0] == '-' ? "unknown option " : "unexpected argument ") + arg;
}

inline std::string usageErrorText(const std::string& program, const std::string& what) {
  return program + ": " + what + "\nTry '" + program + " --help'.\n";
}

// Prints the text to standard error; returns UsageStatus.
inline int usageError(const char* program, const std::string& what) {
  std::fputs(usageErrorText(program, what).c_str(), stderr);
  return UsageStatus;
}

}  // namespace porticor

#pragma once
// Running porsetup in-process on a test's own directory, and the files of
// a directory, for porsetup's tests.
#include <map>
#include <string>
#include <vector>

namespace porsetup_test {

struct Run {
  int status = 0;
  std::string out, err;
};

// porsetup with these arguments on the menu directory `dir`; `input` is
// what the user types.
Run porsetup(const std::vector<std::string>& args, const std::string& dir, const std::string& input = "");

// Every regular file of a directory, name to bytes.
std::map<std::string, std::string> filesOf(const std::string& dir);

}  // namespace porsetup_test

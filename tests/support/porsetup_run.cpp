/*
 * Runs porsetup in-process with string streams in place of the terminal, and reads a directory's
 * files into a map that a test can compare byte for byte.
 */
#include "porsetup_run.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "porsetup_cli.h"

namespace porsetup_test {

Run porsetup(const std::vector<std::string>& args, const std::string& dir, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  Run run;
  run.status = porsetup::runPorsetup(args, dir, in, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::map<std::string, std::string> filesOf(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // The iterator does not descend, so files in subdirectories are left out too.
    if (!entry.is_regular_file()) continue;
    // Binary mode keeps CR LF as it is; an empty file still gets an entry, with empty text.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    files[entry.path().filename().string()] = s.str();
  }
  return files;
}

}  // namespace porsetup_test

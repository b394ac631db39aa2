/*
 * Puts the changes over the default settings and joins all the lines with CR LF.
 */
#include "param_file.h"

#include "data_files.h"
#include "formats/settings.h"

namespace testkit {

std::string paramFile(const std::vector<std::pair<int, std::string>>& changes) {
  shell::ShellSettings settings = shell::defaultSettings();
  for (const auto& [line, text] : changes) settings.line[static_cast<size_t>(line - 1)] = text;
  return crlfLines({settings.line.begin(), settings.line.end()});
}

}  // namespace testkit

/*
 * Reads menu sources from disk, parses each and gathers the data files they build into one list,
 * provided no source has a mistake and no two files share a name.
 */
#include "source_files.h"

#include <strings.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "source_error.h"
#include "source_parse.h"

namespace porsetup {

namespace {

// Orders names without regard to letter case, so that MENU.X and menu.x count as one file.
struct NoCase {
  bool operator()(const std::string& a, const std::string& b) const { return ::strcasecmp(a.c_str(), b.c_str()) < 0; }
};

}  // namespace

std::string readSourceFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  // The state of `in` is tested afterwards, not that of `text`: inserting an empty file sets the
  // fail bit of `text` only.
  if (in) text << in.rdbuf();
  if (!in || in.bad()) throw std::runtime_error("cannot read " + path);
  return text.str();
}

std::vector<DataFile> buildSources(const std::vector<std::string>& paths) {
  std::vector<DataFile> files;
  std::vector<SourceError> mistakes;  // of every source, not just the first
  std::map<std::string, std::string, NoCase> givenBy;
  for (const std::string& path : paths) {
    std::optional<MenuSource> source;
    try {
      source = parseSource(readSourceFile(path), path);
    } catch (const SourceError& e) {
      // A mistake skips this source alone; an unreadable file is no SourceError and ends the whole
      // build at once.
      mistakes.push_back(e);
      continue;
    }
    for (DataFile& f : buildFiles(*source)) {
      auto [at, fresh] = givenBy.emplace(f.name, path);
      if (!fresh) throw std::runtime_error(at->second + " and " + path + " both give " + f.name);
      files.push_back(std::move(f));
    }
  }
  if (!mistakes.empty()) throw SourceError(mistakes);
  return files;
}

}  // namespace porsetup

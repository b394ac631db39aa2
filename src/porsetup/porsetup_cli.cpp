#include "porsetup_cli.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "menu_build.h"
#include "menu_directory.h"
#include "source_error.h"
#include "source_parse.h"

namespace porsetup {

namespace {

const char* const Usage =
    "usage: porsetup                 make or edit the menu of the current directory\n"
    "       porsetup build [SOURCE]  write the data files from SOURCE (menu.yaml)\n"
    "       porsetup show [MENU]     print the source of the data files\n"
    "       porsetup check [MENU]    check the data files as the shell reads them\n";

std::string sourcePath(const std::vector<std::string>& args, const std::string& dir) {
  if (args.size() > 1) return args[1];
  return (std::filesystem::path(dir) / "menu.yaml").string();
}

int build(const std::vector<std::string>& args, const std::string& dir, std::ostream& out, std::ostream& err) {
  std::string path = sourcePath(args, dir);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    err << "porsetup: cannot read " << path << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    std::vector<DataFile> files = buildFiles(parseSource(text.str(), path));
    MenuDirectory(dir).replace(files);
    out << "porsetup: wrote";
    for (const DataFile& f : files)
      if (f.bytes) out << " " << f.name;
    out << "\n";
  } catch (const std::exception& e) {
    err << (dynamic_cast<const SourceError*>(&e) ? "" : "porsetup: ") << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int runPorsetup(const std::vector<std::string>& args, const std::string& dir, std::istream&, std::ostream& out,
                std::ostream& err) {
  if (!args.empty() && args[0] == "build" && args.size() <= 2) return build(args, dir, out, err);
  if (!args.empty() && (args[0] == "help" || args[0] == "--help" || args[0] == "-h")) {
    out << Usage;
    return 0;
  }
  err << Usage;
  return 2;
}

}  // namespace porsetup

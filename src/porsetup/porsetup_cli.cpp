#include "porsetup_cli.h"

#include <filesystem>
#include <iostream>

#include "menu_build.h"
#include "menu_directory.h"
#include "source_error.h"
#include "source_files.h"

namespace porsetup {

namespace {

const char* const Usage =
    "usage: porsetup                 make or edit the menu of the current directory\n"
    "       porsetup build [SOURCE...]  write the data files of the sources (menu.yaml)\n"
    "       porsetup show [MENU]     print the source of the data files\n"
    "       porsetup check [MENU]    check the data files as the shell reads them\n";

std::vector<std::string> sourcePaths(const std::vector<std::string>& args, const std::string& dir) {
  if (args.size() > 1) return {args.begin() + 1, args.end()};
  return {(std::filesystem::path(dir) / "menu.yaml").string()};
}

int build(const std::vector<std::string>& args, const std::string& dir, std::ostream& out, std::ostream& err) {
  try {
    std::vector<DataFile> files = buildSources(sourcePaths(args, dir));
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
  if (!args.empty() && args[0] == "build") return build(args, dir, out, err);
  if (!args.empty() && (args[0] == "help" || args[0] == "--help" || args[0] == "-h")) {
    out << Usage;
    return 0;
  }
  err << Usage;
  return 2;
}

}  // namespace porsetup

/*
 * Takes a menu directory from whatever it holds to a built menu. With neither source nor data
 * files it writes and builds a starter menu; with data files alone it first derives a source from
 * them. After that the editor and the build take turns until a build succeeds, the editor fails or
 * the user gives up. Errors are printed to `err` and become exit status 1.
 */
#include "edit_flow.h"

#include <filesystem>
#include <iostream>

#include "menu_build_report.h"
#include "menu_directory.h"
#include "menu_show.h"
#include "source_error.h"
#include "source_files.h"
#include "starter_menu.h"

namespace porsetup {

namespace fs = std::filesystem;

namespace {

const char* const SourceName = "menu.yaml";

// Whether the data files are what the source builds (false also when the
// source does not build).
bool filesMatch(const MenuDirectory& dir, const std::string& source) {
  try {
    // The build's result is only compared here; nothing is written.
    for (const DataFile& f : buildSources({source}))
      if (dir.read(f.name) != f.bytes) return false;
    return true;
  } catch (const std::exception&) {
    return true;  // the editor shows what is wrong with it
  }
}

// End of input counts as no, so the question in startOrEditMenu cannot repeat forever when input
// is closed.
bool yes(std::istream& in) {
  std::string answer;
  return std::getline(in, answer) && !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
}

// A new source `sourceMode`, when given.
int makeStarterMenu(const MenuDirectory& dir, const std::string& source, const std::string& starter, std::ostream& out,
                    std::ostream& err, std::optional<mode_t> sourceMode = std::nullopt) {
  try {
    // The source is written first because the build is given its path, not its text. When the
    // build then throws, nothing here takes the source back.
    dir.replace({{SourceName, starter, sourceMode}});
    buildAndReport(dir, {source}, out);
  } catch (const std::exception& e) {
    err << "porsetup: " << e.what() << "\n";
    return 1;
  }
  out << "porsetup: made a starter menu in " << fs::absolute(dir.path()).lexically_normal().string() << ".\n"
      << "Edit " << source << " and run porsetup build, or run porsetup again to edit and build it.\n";
  return 0;
}

}  // namespace

int startOrEditMenu(const std::string& dirPath, std::istream& in, std::ostream& out, std::ostream& err,
                    const Editor& edit) {
  MenuDirectory dir(dirPath);
  std::string source = (fs::path(dirPath) / SourceName).string();
  // Only a file spelled exactly like SourceName counts, since `source` is opened under that
  // spelling.
  bool haveSource = dir.find(SourceName) == SourceName;
  if (!haveSource && !dir.find(startMenuName(dir) + ".MNU")) return makeStarterMenu(dir, source, starterMenu(), out, err);
  try {
    if (!haveSource) {
      // Editing thus starts from the menu as it stands, not from an empty or starter source.
      dir.replace({{SourceName, showMenu(dir, "")}});
      out << "porsetup: wrote " << source << " from the data files.\n";
    } else if (!filesMatch(dir, source)) {
      out << "porsetup: the data files are no longer what " << source
          << " builds (the shell rewrites param.men, for one); building it replaces them.\n";
    }
  } catch (const std::exception& e) {
    err << "porsetup: " << e.what() << "\n";
    return 1;
  }
  for (;;) {
    int status = edit(source);
    // Any status but 0 ends the run before a build, including the 127 runEditor gives when it
    // cannot start the editor.
    if (status != 0) {
      err << "porsetup: the editor ended with status " << status << "; nothing was built.\n";
      return 1;
    }
    try {
      buildAndReport(dir, {source}, out);
      return 0;
    } catch (const SourceError& e) {
      err << e.what() << "\n";
    } catch (const std::exception& e) {
      err << "porsetup: " << e.what() << "\n";
    }
    out << "Edit " << source << " again? (y/n) " << std::flush;
    // On yes the loop opens the same file again, with the user's last changes still in it.
    if (!yes(in)) {
      err << "porsetup: " << source << " stays as you left it; the data files were not changed.\n";
      return 1;
    }
  }
}

int makeKioskMenu(const std::string& dirPath, std::ostream& out, std::ostream& err) {
  std::error_code error;
  // Missing parents are made too, and a directory that already exists is no error.
  fs::create_directories(dirPath, error);
  if (error) {
    err << "porsetup: cannot make " << dirPath << ": " << error.message() << "\n";
    return 1;
  }
  MenuDirectory dir(dirPath);
  // Any match that `find` reports is enough to refuse, whatever its spelling, so an existing menu
  // is not replaced.
  if (dir.find(SourceName) || dir.find(startMenuName(dir) + ".MNU")) {
    err << "porsetup: " << dirPath << " already holds a menu; --kiosk writes its starter menu only where there is none.\n";
    return 1;
  }
  // The source of a kiosk menu holds its passwords, which the kiosk users
  // are not to read: its owner alone may read it, from the start.
  return makeStarterMenu(dir, (fs::path(dirPath) / SourceName).string(), KioskStarterMenu, out, err, 0600);
}

}  // namespace porsetup

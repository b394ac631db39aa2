/*
 * Builds the sources, writes just the files that differ, then reports the changes and what a check
 * of the directory finds.
 */
#include "menu_build_report.h"

#include <iostream>

#include "menu_check.h"
#include "source_files.h"

namespace porsetup {

void buildAndReport(const MenuDirectory& dir, const std::vector<std::string>& sources, std::ostream& out) {
  // Everything is built before the first write, so a source that throws here leaves the data files
  // alone.
  std::vector<DataFile> files = buildSources(sources);
  // A file that would come out as it is stays untouched, times and all.
  std::vector<DataFile> changed;
  for (const DataFile& f : files)
    if (dir.read(f.name) != f.bytes) changed.push_back(f);
  dir.replace(changed);
  std::string wrote, removed;
  for (const DataFile& f : changed) (f.bytes ? wrote : removed) += " " + f.name;
  if (changed.empty()) out << NoChangeLine << "\n";
  else
    out << "porsetup:" << (wrote.empty() ? "" : " wrote" + wrote) << (wrote.empty() || removed.empty() ? "" : ";")
        << (removed.empty() ? "" : " removed" + removed) << "\n";
  bool shared = false;
  std::vector<std::string> menus;
  // Goes through all built files, not just the changed ones, so an unchanged menu is checked as
  // well. MAIN.MNU gives the menu MAIN; a .MN2 file adds nothing, and any other name brings in the
  // shared files.
  for (const DataFile& f : files) {
    if (f.name.size() > 4 && f.name.compare(f.name.size() - 4, 4, ".MNU") == 0)
      menus.push_back(f.name.substr(0, f.name.size() - 4));
    else if (f.name.find(".MN2") == std::string::npos)
      shared = true;
  }
  printFindings(checkDirectory(dir, menus, shared), "note: ", out);
}

void printFindings(const std::vector<Finding>& findings, const std::string& prefix, std::ostream& out) {
  for (const Finding& f : findings) out << prefix << f.file << ": " << f.message << "\n";
}

}  // namespace porsetup

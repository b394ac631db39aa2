/*
 * Turns a parsed menu source into a list of named data files in memory, leaving the writing to the
 * caller. The two menu files are always listed, the others only when the source has that section.
 */
#include "menu_build.h"

#include "porsetup/data_files_write.h"

namespace porsetup {

std::vector<DataFile> buildFiles(const MenuSource& source) {
  std::vector<menufiles::MenuOption> records;
  std::vector<menufiles::SubOption> subRecords;
  for (const SourceOption& o : source.options) {
    records.push_back(o.record);
    // Sub-options of all options go into one flat list, so each record carries its parent's title
    // to tell where it belongs.
    for (const auto& s : o.subOptions)
      subRecords.push_back({o.record.title, s.title, s.commands, s.description, s.password});
  }
  std::vector<DataFile> files;
  files.push_back({source.menuName + ".MNU", menufiles::mnuFile(records)});
  // Without sub-options the file is still listed, but with no contents, which differs from an
  // empty string.
  files.push_back({source.menuName + ".MN2",
                   subRecords.empty() ? std::nullopt : std::optional(menufiles::mn2File(subRecords))});
  if (source.settings) files.push_back({"param.men", menufiles::crlfLines(*source.settings)});
  // A missing colour section leaves the file out of the list; an empty one lists it without
  // contents.
  if (source.colours)
    files.push_back({"colors.men", source.colours->empty() ? std::nullopt
                                                           : std::optional(menufiles::colourFile(*source.colours))});
  if (source.macros) files.push_back({"macro.men", menufiles::macroFile(*source.macros)});
  if (source.schedule) files.push_back({"auto.men", menufiles::scheduleFile(*source.schedule)});
  if (source.password) files.push_back({"psw.men", menufiles::passwordFile(*source.password)});
  return files;
}

}  // namespace porsetup

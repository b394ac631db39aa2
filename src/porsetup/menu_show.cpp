/*
 * Turns the data files of a menu back into source text that can be edited and built again. The
 * files are read into one MenuSource, that source is built in memory, and the result is compared
 * with the disk to warn of files a build would alter. Records that have no place in the source are
 * kept as comment lines at its end, so nothing read from a whole record is lost silently.
 */
#include "menu_show.h"

#include <stdexcept>

#include "cp437.h"
#include "porsetup/data_files_read.h"
#include "formats/numeric_items.h"
#include "formats/settings.h"
#include "source_emit.h"
#include "sub_menu_matching.h"

namespace porsetup {

namespace {

using menufiles::MenuOption;
using menufiles::SubOption;

// Meant for a single call of show, since the source, notes and trailer only ever grow.
class Shower {
 public:
  explicit Shower(const MenuDirectory& dir) : dir_(dir) {}

  // An empty name means the start menu together with the shared files; a given name leaves the
  // shared sections unset. The order is fixed: noteChangedFiles needs the complete source, and the
  // heading is put together only after it has added its notes.
  std::string show(const std::string& menuName) {
    if (menuName.empty()) readSharedFiles();
    source_.menuName = menuName.empty() ? startMenuName(dir_) : menuName;
    readMenu();
    noteChangedFiles();
    std::vector<std::string> head = {"Menu source made by porsetup show. Edit it, then run: porsetup build FILE",
                                     "(man porsetup describes it)."};
    head.insert(head.end(), notes_.begin(), notes_.end());
    return emitSource(source_, head, trailer_);
  }

 private:
  // A section whose file is missing stays nullopt, which tells build to leave that file alone.
  void readSharedFiles() {
    if (auto param = dir_.read("param.men")) source_.settings = shell::settingsLines(*param, menufiles::SettingLines);
    if (auto colours = dir_.read("colors.men")) {
      // Only a note is made and the colours stay unset. An empty list would mean something else,
      // namely that there should be no colors.men.
      if (colours->size() < menufiles::ColourFileMinimum) {
        notes_.push_back("colors.men is shorter than 10 bytes: the shell deletes it and uses its own colours.");
      } else {
        std::vector<long> values = shell::readNumericItems(*colours);
        // Surplus values are cut off, because the shell does not read them and the source has no
        // place for them.
        if (values.size() > menufiles::ColourValues) values.resize(menufiles::ColourValues);
        source_.colours = std::vector<int>(values.begin(), values.end());
      }
    }
    if (auto macros = dir_.read("macro.men")) {
      // Sets the section even if no record follows, so that an existing but empty file is not
      // taken for a missing one.
      source_.macros.emplace();
      for (const std::string& record : menufiles::macroRecords(*macros))
        source_.macros->push_back(menufiles::trimmedRight(record));
    }
    if (auto schedule = dir_.read("auto.men"))
      source_.schedule = menufiles::scheduleSlots(menufiles::scheduleItems(*schedule));
    if (auto password = dir_.read("psw.men")) source_.password = menufiles::passwordText(shell::readNumericItems(*password));
  }

  // The options must all be in place before the sub-options are, since those are attached by
  // option index and by title.
  void readMenu() {
    std::string mnuName = source_.menuName + ".MNU", mn2Name = source_.menuName + ".MN2";
    std::optional<std::string> mnu = dir_.read(mnuName);
    if (!mnu) throw std::runtime_error(mnuName + " does not exist in " + dir_.path());
    std::vector<std::string> records = menufiles::wholeRecords(*mnu, menufiles::MnuRecordLength);
    for (size_t k = 0; k < records.size(); ++k) {
      if (k < menufiles::MaxOptions)
        source_.options.push_back({menufiles::mnuFields(records[k]), {}});
      else
        leaveOut(mnuName + " record " + std::to_string(k + 1) + ", beyond the sixteen options the shell shows:",
                 menufiles::mnuFields(records[k]));
    }
    std::vector<SubOption> subRecords;
    if (auto mn2 = dir_.read(mn2Name))
      for (const std::string& r : menufiles::wholeRecords(*mn2, menufiles::Mn2RecordLength)) subRecords.push_back(menufiles::mn2Fields(r));
    placeSubOptions(subRecords, mn2Name);
  }

  // The records the shell matches go under their options as it matches them;
  // records after the matching stopped go to the option they name, while
  // it has room, so that build puts them in order.
  void placeSubOptions(const std::vector<SubOption>& records, const std::string& mn2Name) {
    // Taken in option order, so that group i of the match belongs to option i.
    std::vector<std::string> titles;
    for (const SourceOption& o : source_.options) titles.push_back(o.record.title);
    SubMenuMatch match = matchSubMenus(titles, records);
    // The matched records go in first, because optionWithRoom counts what each option already
    // holds.
    for (size_t i = 0; i < match.groups.size(); ++i)
      for (size_t r : match.groups[i]) source_.options[i].subOptions.push_back(record(records[r]));
    // Suppose options "-A" and "-B" have records in the order A1, B1, A2. The matching stops at
    // A2, index 2, which is then added to "-A" here; a build writes A1, A2, B1.
    for (size_t r = match.firstUntaken; r < records.size(); ++r) {
      std::string where = mn2Name + " record " + std::to_string(r + 1);
      // Such a record is left out even if its option has room, as the shell never reads that far.
      if (r >= menufiles::MaxSubRecords) {
        leaveOut(where + ", beyond the eighty records the shell reads:", record(records[r]));
        continue;
      }
      SourceOption* home = optionWithRoom(records[r].parentTitle);
      if (home)
        home->subOptions.push_back(record(records[r]));
      else
        leaveOut(where + ", of \"" + cp437Glyphs(records[r].parentTitle) + "\": no \"-\" option with that title has room:",
                 record(records[r]));
    }
  }

  // Titles must agree exactly, including letter case. If two options share a title and the first
  // is full, the second is tried. The pointer stays valid because no option is added while
  // sub-options are being placed.
  SourceOption* optionWithRoom(const std::string& parentTitle) {
    for (SourceOption& o : source_.options)
      if (!o.record.title.empty() && o.record.title[0] == '-' && o.record.title == parentTitle &&
          o.subOptions.size() < menufiles::MaxSubOptions)
        return &o;
    return nullptr;
  }

  // The parent title is dropped, since the option a sub-option stands under already supplies it.
  static MenuOption record(const SubOption& s) { return {s.title, s.commands, s.description, s.password}; }

  void leaveOut(const std::string& what, const MenuOption& r) {
    // The heading is written once, before the first record left out, and not at all when
    // everything has its place.
    if (trailer_.empty()) trailer_.push_back("# Left out: the shell does not offer these, and build does not write them.");
    trailer_.push_back("# " + what);
    // Each line of the record gets its own "#", so that the whole record stays a comment in the
    // source.
    for (const std::string& line : recordLines(r, 2, "")) trailer_.push_back("#" + line);
  }

  // Builds the source in memory and writes nothing. A DataFile without bytes stands for a file to
  // remove, so it deserves a note only if that file exists now.
  void noteChangedFiles() {
    for (const DataFile& f : buildFiles(source_)) {
      std::optional<std::string> now = dir_.read(f.name);
      if (f.bytes && now != f.bytes)
        notes_.push_back(f.name + " is not in the layout porsetup writes: build changes its bytes (porsetup check says "
                         "what the shell makes of it now).");
      if (!f.bytes && now)
        notes_.push_back(f.name + " holds no sub-option of this menu's \"-\" options: build removes it.");
    }
  }

  const MenuDirectory& dir_;
  // Filled step by step by the read methods, then used both for the trial build and for the
  // output.
  MenuSource source_;
  // The notes go into the heading, the trailer after the source.
  std::vector<std::string> notes_, trailer_;
};

}  // namespace

// Falls back to MENU when param.men is missing, has no lines or has an empty first line. The
// checker uses it too, so both begin with the same menu.
std::string startMenuName(const MenuDirectory& dir) {
  if (auto param = dir.read("param.men")) {
    std::vector<std::string> lines = shell::settingsLines(*param, menufiles::SettingLines);
    if (!lines.empty() && !lines[0].empty()) return shell::settingValue(1, lines[0]);
  }
  return "MENU";
}

std::string showMenu(const MenuDirectory& dir, const std::string& menuName) { return Shower(dir).show(menuName); }

}  // namespace porsetup

/*
 * Predicts, without changing anything, how the shell will treat the data files of one directory,
 * and gathers each surprise as a finding. A work list of menus drives the check: reading one menu
 * yields the menus its "#" lines switch to, and these join the list until no unvisited name
 * remains. The shared files have to be checked before the menus, because they leave behind the
 * general password, the PasswordAll setting and the macro texts that later checks consult. Texts
 * stay in code page 437 for comparing and are converted only when quoted in a message.
 */
#include "menu_check.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "cp437.h"
#include "formats/numeric_items.h"
#include "formats/settings.h"
#include "menu_show.h"
#include "menu_source.h"
#include "platform/dos_names.h"
#include "porsetup/data_files_read.h"
#include "porsetup/data_files_write.h"
#include "setting_words.h"
#include "sub_menu_matching.h"

namespace porsetup {

namespace {

using menufiles::MenuOption;
using menufiles::SubOption;

// Converts for display only; comparisons use the raw code page 437 bytes, so a quoted text must
// not be fed back into one.
std::string q(const std::string& cp437) { return "\"" + cp437Glyphs(cp437) + "\""; }

bool sameIgnoringCase(const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()) == 0; }

// The length test comes first, so a text too short for the range gives false and the iterators
// never pass its end. With from 3 and count 2, "12-05" passes and "12-0" does not.
bool digits(const std::string& s, size_t from, size_t count) {
  if (s.size() < from + count) return false;
  return std::all_of(s.begin() + from, s.begin() + from + count, [](char c) { return c >= '0' && c <= '9'; });
}

std::string upper(std::string s) {
  // The cast matters where char is signed: a code page 437 letter above 127 would otherwise reach
  // toupper as a negative number, which is undefined.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

class Checker {
 public:
  explicit Checker(const MenuDirectory& dir) : dir_(dir) {}

  // Visits menus depth first. The list is used as a stack, so it is reversed once to take the
  // given menus in their given order; of the switches one menu adds, the last is followed first.
  std::vector<Finding> run(std::vector<std::string> pending, bool shared) {
    if (shared) checkSharedFiles();
    if (pending.empty()) pending.push_back(startMenuName(dir_));
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
      std::string name = pending.back();
      pending.pop_back();
      // Names are compared in capitals, as file names are matched without regard to case. This
      // also ends the loop when menus switch back to each other: a second visit is dropped here.
      if (!checked_.insert(upper(name)).second) continue;
      // The set holds one name only during the first visit, which is how checkMenu knows to word a
      // missing file as the start menu's.
      for (const std::string& next : checkMenu(name, checked_.size() == 1)) pending.push_back(next);
    }
    return findings_;
  }

 private:
  void report(const std::string& file, const std::string& message) { findings_.push_back({file, message}); }

  void checkSharedFiles() {
    // The order counts for two of these: checkSchedule looks up the texts that checkMacros stores.
    checkSettings();
    checkColours();
    checkMacros();
    checkSchedule();
    checkPassword();
  }

  // A missing param.men gives no finding. Otherwise the lines are filled up to the full number, so
  // that the fixed indexes below are valid; index n holds line n + 1.
  void checkSettings() {
    std::optional<std::string> param = dir_.read("param.men");
    if (!param) return;
    std::vector<std::string> lines = shell::settingsLines(*param, menufiles::SettingLines);
    if (lines.size() < menufiles::SettingLines)
      report("param.men", "has " + std::to_string(lines.size()) + " lines: the shell reads settings " +
                              std::to_string(lines.size() + 1) + " to 18 (from " + SettingNames[lines.size()] +
                              ") as empty, not as their defaults");
    lines.resize(menufiles::SettingLines);
    std::vector<std::string> value;
    for (size_t n = 0; n < lines.size(); ++n) value.push_back(shell::settingValue(n + 1, lines[n]));
    for (size_t n = 1; n <= value.size(); ++n) checkWord(n, value[n - 1]);
    // Kept for checkUnaskedPassword. The comparison is exact, so "yes" leaves it false, and
    // checkWord deals with such spellings separately.
    passwordAll_ = value[8] == "Yes";
    if (!value[12].empty() && shell::numericValue(value[12]) < 60)
      report("param.men", std::string("BlankDelay ") + q(value[12]) + " is below 60 seconds: the shell raises it to 60");
    // A program of nothing but spaces counts as empty, as does the message two lines below.
    bool blank = value[14].find_first_not_of(' ') == std::string::npos;
    if (value[15] == "Program" && blank)
      report("param.men", "BlankType is Program but BlankProgram is empty: the screen is never blanked");
    if (value[15] == "Message" && value[13].find_first_not_of(' ') == std::string::npos)
      report("param.men", "BlankType is Message but BlankMessage is empty: the screen is never blanked");
  }

  // Tells two cases apart: no acceptable word matches the value at all, or one does but is spelled
  // differently. An empty value is passed over, and a value equal to the wanted word gives no
  // finding.
  void checkWord(size_t line, const std::string& value) {
    if (value.empty()) return;
    std::string name = SettingNames[line - 1], problem;
    std::optional<std::string> wanted = settingAsShellWants(line, value, problem);
    if (!wanted)
      report("param.men", name + " is " + q(value) + ", " + problem + ": the shell takes it as none of them");
    else if (*wanted != value)
      report("param.men", name + " is " + q(value) + ", not \"" + *wanted +
                              "\": the shell compares settings exactly, so it takes neither");
  }

  void checkColours() {
    std::optional<std::string> colours = dir_.read("colors.men");
    if (!colours) return;
    // The shell discards so short a file, so its values are not worth checking and the method
    // stops here.
    if (colours->size() < menufiles::ColourFileMinimum) {
      report("colors.men", "is shorter than 10 bytes: the shell deletes it and uses its own colours");
      return;
    }
    std::vector<long> values = shell::readNumericItems(*colours);
    if (values.size() > menufiles::ColourValues)
      report("colors.men", "holds " + std::to_string(values.size()) + " values: the shell reads the first 36");
    // Values alternate between foreground and background, so i / 2 is the pair: value index 5 is
    // the background of the pair at index 2. The bound also keeps that index inside
    // ColourPairNames when the file holds too many values.
    for (size_t i = 0; i < values.size() && i < menufiles::ColourValues; ++i) {
      long limit = i % 2 == 0 ? menufiles::ForegroundLimit : menufiles::BackgroundLimit;
      if (values[i] < 0 || values[i] > limit)
        report("colors.men", std::string(ColourPairNames[i / 2]) + (i % 2 == 0 ? " foreground " : " background ") +
                                 std::to_string(values[i]) + " is outside 0-" + std::to_string(limit));
    }
  }

  // Stores each macro without its trailing blanks and NULs, so that a key whose record is mere
  // padding compares as empty in checkSlot. If the file is missing, the list stays empty.
  void checkMacros() {
    std::optional<std::string> macros = dir_.read("macro.men");
    if (!macros) return;
    for (const std::string& record : menufiles::macroRecords(*macros)) {
      std::string text = record;
      while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
      macroTexts_.push_back(text);
    }
    // A file of 40 bytes, at 15 bytes a macro, holds two complete ones, so the message names the
    // keys from F3 on; the record that is cut short counts as missing there.
    size_t length = macros->size(), full = menufiles::MacroKeys * menufiles::MacroWidth;
    if (length < full)
      report("macro.men", "is " + std::to_string(length) + " bytes long, not 150: the keys from F" +
                              std::to_string(length / menufiles::MacroWidth + 1) + " on have no macro");
    if (length > full) report("macro.men", "is " + std::to_string(length) + " bytes long: the shell reads the first 150");
  }

  void checkSchedule() {
    std::optional<std::string> schedule = dir_.read("auto.men");
    if (!schedule) return;
    std::vector<menufiles::ScheduleSlot> slots = menufiles::scheduleSlots(menufiles::scheduleItems(*schedule));
    for (size_t k = 0; k < slots.size(); ++k) checkSlot(k + 1, slots[k]);
  }

  // Key is 1-based and is also the number of the macro the slot types. An empty frequency marks a
  // free slot and ends the check; after a valid one the tests are independent, so one slot can
  // give several findings.
  void checkSlot(size_t key, const menufiles::ScheduleSlot& s) {
    std::string slot = "F" + std::to_string(key) + " ";
    const std::string& f = s.frequency;
    if (f.empty()) return;
    if (f != "D" && f != "W" && f != "M" && f != "O") {
      // Reached by anything but a single valid letter. A run of letters out of "DWMO", such as
      // "DW", gets the first message; "d", "X" or "DM" is not found in it and gets the second.
      if (std::string("DWMO").find(f) != std::string::npos)
        report("auto.men", slot + "frequency " + q(f) + " is more than one letter: it is never due");
      else
        report("auto.men", slot + "frequency " + q(f) + " is none of D, W, M, O: the slot is free");
      return;
    }
    std::string never = ": the operation never runs";
    if (!(s.dueTime.size() == 5 && digits(s.dueTime, 0, 2) && s.dueTime[2] == ':' && digits(s.dueTime, 3, 2)))
      report("auto.men", slot + "time " + q(s.dueTime) + " is not hh:mm (24-hour, two digits each)" + never);
    // Only the first seven characters stand for days, and a small "y" does not count. A text
    // shorter than seven is searched as far as it goes.
    if (f == "W" && s.days.substr(0, 7).find('Y') == std::string::npos)
      report("auto.men", slot + "days " + q(s.days) + " mark no day with a capital Y (Sunday first)" + never);
    if (f == "O" && !(s.dueDate.size() == 10 && digits(s.dueDate, 0, 2) && s.dueDate[2] == '-' &&
                      digits(s.dueDate, 3, 2) && s.dueDate[5] == '-' && digits(s.dueDate, 6, 4)))
      report("auto.men", slot + "date " + q(s.dueDate) + " is not mm-dd-yyyy" + never);
    // A monthly slot needs only the two digits of the day, so the rest of the date is not tested:
    // "xx-15" passes here.
    if (f == "M" && !digits(s.dueDate, 3, 2))
      report("auto.men", slot + "date " + q(s.dueDate) + " has no day of the month at characters 4 and 5" + never);
    // The size test guards the lookup when macro.men is missing or too short, and such a key is
    // reported like an empty macro.
    if (key > macroTexts_.size() || macroTexts_[key - 1].empty())
      report("auto.men", slot + "types macro F" + std::to_string(key) + ", which is empty");
  }

  // Tests each number by reversing the scrambling, in which a character is multiplied and an
  // addend is added. The text recovered at the end is kept for the menu checks, which need to know
  // whether a general password exists.
  void checkPassword() {
    std::optional<std::string> password = dir_.read("psw.men");
    if (!password) return;
    for (long n : shell::readNumericItems(*password)) {
      // The order of the tests matters: a value that is not positive is skipped by the shell, so
      // it is reported as that and not as a badly scrambled character.
      if (n <= 0)
        report("psw.men", "value " + std::to_string(n) + " is not positive: the shell skips it");
      else if ((n - menufiles::ScrambleAddend) % menufiles::ScrambleMultiplier != 0 || n < menufiles::ScrambleAddend)
        report("psw.men", "value " + std::to_string(n) + " is no character as porsetup scrambles it");
    }
    generalPassword_ = menufiles::passwordText(shell::readNumericItems(*password));
    if (generalPassword_.size() > 26)
      report("psw.men", "the password is longer than 26 characters: the entry ends at 26, so it never matches");
  }

  // Checks one menu; returns the menus its "#" lines switch to.
  std::vector<std::string> checkMenu(const std::string& name, bool startMenu) {
    std::string mnuName = name + ".MNU", mn2Name = name + ".MN2";
    std::optional<std::string> mnu = dir_.read(mnuName);
    if (!mnu) {
      report(mnuName, startMenu ? "does not exist: the shell shows its installer prompt"
                                : "does not exist: switching to it shows the shell's not-found window");
      return {};
    }
    // At least one whole record exists after this point.
    if (mnu->size() < menufiles::MnuRecordLength) {
      report(mnuName, mnu->empty() ? "is empty: the shell shows its installer prompt"
                                   : "is shorter than one record: the shell shows its installer prompt");
      return {};
    }
    // A file of 1500 bytes has two whole records and 100 bytes over. It gets this finding, and its
    // two records are examined all the same.
    if (mnu->size() % menufiles::MnuRecordLength != 0)
      report(mnuName, "is " + std::to_string(mnu->size()) +
                          " bytes long, not a whole number of 700-byte records: the shell shows its format error");
    std::vector<std::string> records = menufiles::wholeRecords(*mnu, menufiles::MnuRecordLength);
    if (records.size() > menufiles::MaxOptions)
      report(mnuName, "holds " + std::to_string(records.size()) + " records: the shell offers the first 16");
    // This can only shorten the list; records beyond the limit are never offered, so their
    // contents are not checked.
    records.resize(std::min(records.size(), menufiles::MaxOptions));
    std::vector<MenuOption> options;
    for (const std::string& r : records) options.push_back(menufiles::mnuFields(r));

    // Without an .MN2 file this stays empty, and each option that opens a sub-menu is then
    // reported as having no sub-options.
    std::vector<SubOption> subs;
    if (auto mn2 = dir_.read(mn2Name)) {
      if (mn2->size() % menufiles::Mn2RecordLength != 0)
        report(mn2Name, "ends in " + std::to_string(mn2->size() % menufiles::Mn2RecordLength) +
                            " bytes that are not a whole 725-byte record: the shell ignores them");
      for (const std::string& r : menufiles::wholeRecords(*mn2, menufiles::Mn2RecordLength))
        subs.push_back(menufiles::mn2Fields(r));
      if (subs.size() > menufiles::MaxSubRecords)
        report(mn2Name, "holds " + std::to_string(subs.size()) + " records: the shell reads the first 80");
    }
    SubMenuMatch match = checkSubMenuOrder(options, subs, mn2Name);

    std::vector<std::string> switches;
    for (size_t i = 0; i < options.size(); ++i) {
      const MenuOption& o = options[i];
      std::string where = "option " + std::string(1, optionKey(i + 1)) + " " + q(o.title);
      checkTitle(mnuName, where, o);
      // A "-" title opens a sub-menu, so its sub-options are checked in place of its own commands.
      // The groups hold indexes into subs, which is why subs must stay unchanged after the
      // matching.
      if (!o.title.empty() && o.title[0] == '-') {
        std::vector<SubOption> group;
        for (size_t r : match.groups[i]) group.push_back(subs[r]);
        checkSubMenu(mn2Name, where, group, switches);
      } else {
        checkCommands(mnuName, where, o.commands, switches);
      }
    }
    return switches;
  }

  void checkTitle(const std::string& file, const std::string& where, const MenuOption& o) {
    // The cast keeps code page 437 characters above 127 from counting as negative, which would
    // make an accented first letter look like a control code.
    if (!o.title.empty() && static_cast<unsigned char>(o.title[0]) <= 32)
      report(file, where + " begins with a blank or a control code: its key shows the invalid-key help");
    // Both forms ask for a password: "+Accounts" on a plain option and "-+Accounts" on one with a
    // sub-menu. Such an option may rely on the general password when it has none of its own.
    bool locked = !o.title.empty() && (o.title[0] == '+' || o.title.rfind("-+", 0) == 0);
    if (locked && o.password.empty() && generalPassword_.empty())
      report(file, where + " asks for a password, but it has none and there is no general password: any entry opens it");
    if (!locked) checkUnaskedPassword(file, where, o.password);
  }

  // Only a "+" title (or "-+" for a sub-menu) makes the shell ask; the
  // password of any other is asked for under PasswordAll alone.
  void checkUnaskedPassword(const std::string& file, const std::string& where, const std::string& password) {
    if (!password.empty() && !passwordAll_)
      report(file, where + " has a password, but its title does not begin with \"+\": the shell never asks for it");
  }

  // Numbers the sub-options within their group, not by their records in the file. They go through
  // the same command checks as options, and any menus they switch to are added to the caller's
  // list.
  void checkSubMenu(const std::string& file, const std::string& where, const std::vector<SubOption>& group,
                   std::vector<std::string>& switches) {
    if (group.empty()) report(file, where + " has no sub-options: its sub-menu is empty");
    for (size_t k = 0; k < group.size(); ++k) {
      std::string sub = where + " sub-option " + std::to_string(k + 1) + " " + q(group[k].title);
      // An untitled sub-option matters only when others follow it, so one in last place is not
      // reported.
      if (group[k].title.empty() && k + 1 < group.size())
        report(file, sub + " has no title: the sub-menu shows none of the sub-options after it");
      MenuOption record{group[k].title, group[k].commands, group[k].description, group[k].password};
      // A sub-option has no sub-menu of its own, so "-+" has no meaning here and only a leading
      // "+" counts.
      const bool locked = !record.title.empty() && record.title[0] == '+';
      if (locked && record.password.empty() && generalPassword_.empty())
        report(file, sub + " asks for a password, but it has none and there is no general password: any entry opens it");
      if (!locked) checkUnaskedPassword(file, sub, record.password);
      checkCommands(file, sub, record.commands, switches);
    }
  }

  void checkCommands(const std::string& file, const std::string& where, const std::vector<std::string>& lines,
                     std::vector<std::string>& switches) {
    for (size_t k = 0; k < lines.size(); ++k) {
      const std::string& line = lines[k];
      std::string at = where + " line " + std::to_string(k + 1);
      if (line.empty()) continue;
      if (static_cast<unsigned char>(line[0]) <= 32) report(file, at + " begins with a blank or a control code: the shell never runs it");
      // doit.bat holds a command line to a line of its own.
      if (line.find_first_of("\r\n") != std::string::npos)
        report(file, at + " holds a line break: the session runs its parts as lines of their own");
      if (k > 0 && (line[0] == '#' || line[0] == '%'))
        report(file, at + " begins with \"" + line.substr(0, 1) + "\", which counts on line 1 only: it runs as a command");
      if (k == 0 && line[0] == '#') switches.push_back(checkSwitch(file, at, line));
      if (k == 0 && line[0] == '%') checkViewed(file, at, line);
      if (line[0] == '*') checkAddition(file, at, line);
    }
    // checkSwitch returns an empty name for a switch that leads nowhere new. Those are dropped
    // here, since an empty name must not reach the work list.
    switches.erase(std::remove(switches.begin(), switches.end(), std::string()), switches.end());
  }

  // The name as the shell's switch takes it from the 60-character line: up
  // to the first blank or period.
  std::string checkSwitch(const std::string& file, const std::string& at, const std::string& line) {
    std::string full = menufiles::padded(line, menufiles::CommandWidth);
    // The search starts after the "#". "#SUB.MNU" ends at index 4 and gives "SUB", while "# SUB"
    // ends at index 1 and gives an empty name. The padding supplies the closing blank for a short
    // line.
    size_t end = full.find_first_of(" .", 1);
    std::string name = end == std::string::npos ? "" : menufiles::trimmedRight(full.substr(1, end - 1));
    if (name.empty() || name.size() > 8) {
      report(file, at + " names no menu of 1 to 8 characters: it opens this menu again");
      return "";
    }
    return name;
  }

  void checkViewed(const std::string& file, const std::string& at, const std::string& line) {
    std::string name = line.substr(1);
    // If the name is all blanks, nothing is found and the erase takes the whole text; the empty
    // name is then reported as not existing.
    name.erase(0, name.find_first_not_of(' '));
    if (!viewerFinds(name)) report(file, at + ": " + q(upper(name)) + " does not exist here, so the viewer says so");
  }

  // The file found as the viewer finds it: its name in code page 437
  // matched against the host's names in the locale's encoding, without
  // regard to letter case.
  bool viewerFinds(const std::string& name) {
    // An empty name, or one on another drive, has no place in this directory and counts as not
    // found without a look at the disk.
    if (name.empty() || platform::namesOtherDrive(name)) return false;
    struct stat st;
    const std::string path = names_.hostPathFor(dir_.path(), name);
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  }

  void checkAddition(const std::string& file, const std::string& at, const std::string& line) {
    size_t quote = line.find('"');
    // The command is what lies between the "*" and the blank before the quote, hence two less than
    // the quote's position. A quote at index 49 makes 47 characters and is reported; at 48 it
    // passes. Without a quote all but the "*" counts.
    size_t length = quote == std::string::npos ? line.size() - 1 : (quote >= 2 ? quote - 2 : 0);
    if (length >= 47) report(file, at + " leaves no room for the argument: its command is 47 characters or more");
  }

  // The .MN2 records the shell does not offer, and why.
  SubMenuMatch checkSubMenuOrder(const std::vector<MenuOption>& options, const std::vector<SubOption>& subs,
                                 const std::string& file) {
    std::vector<std::string> titles;
    for (const MenuOption& o : options) titles.push_back(o.title);
    SubMenuMatch match = matchSubMenus(titles, subs);
    size_t readable = std::min(subs.size(), menufiles::MaxSubRecords);
    // Every record the shell reads has found its option, so there is nothing to report. Records
    // beyond the limit already have a finding from checkMenu.
    if (match.firstUntaken >= readable) return match;
    const SubOption& first = subs[match.firstUntaken];
    std::string list;
    for (size_t r = match.firstUntaken; r < readable; ++r)
      list += "\n  record " + std::to_string(r + 1) + ": " + q(subs[r].title) + " of " + q(subs[r].parentTitle);
    // One finding covers all the records left over, and only the first needs a reason, because the
    // matching goes no further. With six records and the first untaken at index 3, it speaks of
    // records 4 to 6 and explains record 4.
    report(file, "the shell does not offer records " + std::to_string(match.firstUntaken + 1) + " to " +
                     std::to_string(readable) + ": record " + std::to_string(match.firstUntaken + 1) + " " +
                     whyNotTaken(first, titles, match) +
                     "; the matching stops there. porsetup build writes the groups in order." + list);
    return match;
  }

  // Tries the reasons from the closest match outwards: an option with exactly this title, then one
  // differing in letter case, then none. If several options share the title, the first decides.
  static std::string whyNotTaken(const SubOption& record, const std::vector<std::string>& titles,
                                 const SubMenuMatch& match) {
    for (size_t i = 0; i < match.groups.size(); ++i) {
      if (titles[i] != record.parentTitle) continue;
      std::string option = "option " + std::string(1, optionKey(i + 1)) + " " + q(titles[i]);
      if (titles[i][0] != '-') return "belongs to " + option + ", which does not begin with \"-\"";
      // Must be tested before the case below, which takes for granted that the option still had
      // room and that only the order of the records is at fault.
      if (match.groups[i].size() == menufiles::MaxSubOptions)
        return "would be a sixth sub-option of " + option + " (a sub-menu has five)";
      return "belongs to " + option + ", but comes after the sub-options of a later option (each group must be in "
             "one piece, in the order of the options)";
    }
    for (size_t i = 0; i < titles.size(); ++i)
      if (sameIgnoringCase(titles[i], record.parentTitle))
        return "names " + q(record.parentTitle) + ", which differs from option " + std::string(1, optionKey(i + 1)) +
               " " + q(titles[i]) + " in letter case";
    return "names " + q(record.parentTitle) + ", which is the title of no option";
  }

  // Held by reference, so the directory must outlive the checker; checkDirectory uses the checker
  // within a single expression.
  const MenuDirectory& dir_;
  platform::NameTable names_{platform::localeEncoding()};
  std::vector<Finding> findings_;
  // Menu names in capitals, entered before the menu is read.
  std::set<std::string> checked_;
  std::vector<std::string> macroTexts_;
  std::string generalPassword_;
  bool passwordAll_ = false;  // param.men asks for a password before every option
};

}  // namespace

std::vector<Finding> checkDirectory(const MenuDirectory& dir, const std::vector<std::string>& menus, bool shared) {
  return Checker(dir).run(menus, shared);
}

}  // namespace porsetup

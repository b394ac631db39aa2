#include "shell/menu_files.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "run/control_flow.h"
#include "shell/launch.h"
#include "shell/menu_screen.h"

namespace shell {

using toolkit::CentreText;
using toolkit::TrimRight;

namespace {

Text upperCase(Text s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Bytes past the end of the file are blanks; so is a record that cannot be
// read, with the read's error in `error` (else 0). Into `bytes`, whose room a
// table's reads use again record after record.
void readRecord(platform::DosFile& file, int k, size_t length, std::string& bytes, int& error) {
  bytes.assign(length, ' ');
  error = 0;
  if (file.isOpen()) {
    long got = file.readAt(static_cast<uint64_t>(k - 1) * length, bytes.data(), length);
    if (got < 0) {
      error = static_cast<int>(-got);
      got = 0;
    }
    std::fill(bytes.begin() + got, bytes.end(), ' ');
  }
}

// A field of a record, its trailing blanks removed: cut from the record
// itself, not from a copy of the field.
std::string_view field(const std::string& record, size_t at, size_t length) {
  const std::string_view f = std::string_view(record).substr(at, length);
  return f.substr(0, f.find_last_not_of(' ') + 1);
}

bool isGroup(const MenuEntry& option) { return !option.Title.empty() && option.Title[0] == '-'; }

}  // namespace

void MenuFiles::closeMenuFiles() {
  mnu_.close();
  mn2_.close();
}

// In place: a table made afresh and moved in would be built, copied and
// freed entry by entry.
void MenuFiles::clearTables() {
  for (MenuEntry& option : MenuTable) {
    option.Title.clear();
    option.Description.clear();
    option.Password.clear();
  }
  clearSubMenuTable();
}

void MenuFiles::clearSubMenuTable() {
  // Only a table that took records has any to clear: most menus open once.
  if (!subMenusTaken_) return;
  subMenusTaken_ = false;
  for (auto& group : SubMenuTable)
    for (SubMenuEntry& entry : group) {
      entry.Title.clear();
      entry.Description.clear();
      entry.Password.clear();
      entry.RecordNumber = 0;
    }
}

void MenuFiles::openMenuFiles() {
  platform::Dos& dos = kit_.pc.dos();
  int error = 0;
  platform::DosFile menu;
  if (dos.openExisting(MenuFileName, menu, error)) {
    closeMenuFiles();
    mnu_ = std::move(menu);
    // A menu file that cannot be read is treated like an empty one.
    if ((!mnu_.isOpen() || mnu_.length() == 0) && FirstOpening) installerPrompt(InstallerScreen::MissingFile);
    FirstOpening = false;
    screen_.HighlightedOption = 1;
    clearTables();
    OptionCount = 0;
    settings_.MenuName() = MenuFileName.substr(0, MenuFileName.find('.'));
    menuInUse_ = MenuFileName;
    subMenuInUse_ = SubMenuFileName;
    SubMenuDue = dos.openExisting(SubMenuFileName, mn2_, error) && mn2_.isOpen();
  } else if (FirstOpening) {
    installerPrompt(InstallerScreen::MissingFile);
  } else {
    menuNotFound();
  }
}

void MenuFiles::menuNotFound() {
  toolkit::Toolkit& tk = kit_.tk;
  tk.SaveWholeScreen(2);
  tk.HidePointer();
  tk.DrawBox(24, 12, 58, 13, "", 2, false, kit_.colours[MessageColours].fg, kit_.colours[MessageColours].bg);
  tk.DrawShadow(12, 15, 25, 60);
  kit_.useColours(MessageTextColours);
  tk.PutText(upperCase(MenuFileName) + " does not exist.", 12, 25);
  tk.PutText("Please hit -Enter- to continue.", 13, 25);
  MenuFileName = menuInUse_;
  SubMenuFileName = subMenuInUse_;
  tk.ShowPointer();
  bool byButton = loop_.waitForKeyOrButton();
  tk.RestoreWholeScreen(2);
  if (byButton) kit_.pc.waitTicks(5);
  if (loop_.FromSubMenu) throw ToSubMenu{};
  throw ToMainLoop{};
}

void MenuFiles::loadMenuTable() {
  uint64_t length = mnu_.isOpen() ? mnu_.length() : 0;
  if (length < MnuRecordLength) installerPrompt(InstallerScreen::MissingFile);
  if (length % MnuRecordLength != 0) installerPrompt(InstallerScreen::FormatError);
  // Room for sixteen options: further records are not part of the menu.
  OptionCount = static_cast<int>(std::min<uint64_t>(length / MnuRecordLength, MaxOptions));
  std::string r;
  for (int k = 1; k <= MaxOptions; ++k) {
    MenuTable[k] = {};
    if (k > OptionCount) continue;
    int error;
    readRecord(mnu_, k, MnuRecordLength, r, error);
    // A menu that cannot be read whole is treated like a missing one.
    if (error) installerPrompt(InstallerScreen::MissingFile);
    MenuTable[k].Title = field(r, 0, 25);
    MenuTable[k].Description = CentreText(field(r, 625, 50));
    MenuTable[k].Password = field(r, 675, 25);
  }
}

void MenuFiles::loadSubMenuTable() {
  uint64_t length = mn2_.isOpen() ? mn2_.length() : 0;
  const int n = static_cast<int>(std::min<uint64_t>(length / Mn2RecordLength, MaxSubRecords));
  // The groups are taken strictly in file order: each "-" option takes the
  // records that follow, as long as they name it as their parent. `i` is
  // the group being filled, `s` the places it has taken.
  auto nextGroup = [this](int i) {
    do ++i;
    while (i <= MaxOptions && !isGroup(MenuTable[i]));
    return i;
  };
  int i = nextGroup(0), s = 0;
  std::string r;
  for (int k = 1; k <= n; ++k) {
    int error;
    readRecord(mn2_, k, Mn2RecordLength, r, error);
    // A sub-menu file that cannot be read whole gives no sub-menus, as a
    // missing one: the records after the last group are read for that alone.
    if (error) {
      clearSubMenuTable();
      break;
    }
    const std::string_view parent = field(r, 0, 25);
    while (i <= MaxOptions && (s == MaxSubOptions || parent != MenuTable[i].Title)) {
      i = nextGroup(i);
      s = 0;
    }
    if (i <= MaxOptions) {
      SubMenuTable[i][++s] = {Text(field(r, 25, 25)), CentreText(field(r, 650, 50)), Text(field(r, 700, 25)), k};
      subMenusTaken_ = true;
    }
  }
  SubMenuDue = false;
}

MenuRecord MenuFiles::readMenuRecord(int k) {
  MenuRecord record{{}, false};
  readRecord(mnu_, k, MnuRecordLength, record.bytes, record.readError);
  return record;
}

MenuRecord MenuFiles::readSubMenuRecord(int k) {
  MenuRecord record{{}, true};
  readRecord(mn2_, k, Mn2RecordLength, record.bytes, record.readError);
  return record;
}

void MenuFiles::switchMenu(const Text& commandLine1) {
  if (kit_.tk.ReadPointer().buttons != 0) kit_.pc.waitTicks(5);
  Text rest = commandLine1.substr(1);
  size_t end = rest.find_first_of(" .");
  if (end != std::string::npos) {
    Text name = TrimRight(rest.substr(0, end));
    if (name.size() >= 1 && name.size() <= 8) {
      MenuFileName = name + ".MNU";
      SubMenuFileName = name + ".MN2";
    }
  }
  openMenuFiles();
  const ColourPair& menu = kit_.colours[MenuColours];
  kit_.tk.DrawBox(11, 7, 72, 22, "", 0, false, menu.fg, menu.bg);
  screen_.HighlightedOption = 1;
  screen_.drawOptionList(true);
  if (SubMenuDue) loadSubMenuTable();
  throw ToMainLoop{};
}

void MenuFiles::installerPrompt(InstallerScreen screen) {
  toolkit::Toolkit& tk = kit_.tk;
  if (kit_.run.Kiosk) lockedMenuMissing();
  if (screen == InstallerScreen::MissingFile) {
    tk.HidePointer();
    launcher_.closeAllFiles();
    tk.ClearScreen(tk.CurrentAttribute());
    tk.PutText(MenuFileName + " is not in current directory or is blank. Run PORSETUP", 1, 1);
    tk.PutText("to create a file or to change the name of the startup file.", 2, 1);
    tk.PutText("Run PORSETUP.EXE Now? (Y/N) ", 3, 1);
  } else {
    tk.ClearScreen(tk.CurrentAttribute());
    tk.PutText("Error loading menu file: " + SubMenuFileName, 1, 1);
    tk.PutText("File is not sorted properly for use with Porticor 4.0 or 4.5.", 3, 1);
    tk.PutText("This can be corrected by running the PORSETUP program and", 4, 1);
    tk.PutText("then simply exiting from it.  PORSETUP automatically sorts", 5, 1);
    tk.PutText("data files upon exit.", 6, 1);
    tk.PutText("Run PORSETUP.EXE now (Y/N)?", 8, 1);
  }
  Text key;
  while (key.empty()) key = kit_.pc.readKeyText();
  launcher_.closeAllFiles();
  if (key.size() == 1 && std::toupper(static_cast<unsigned char>(key[0])) == 'Y') {
    saveSettings(kit_.pc.dos(), settings_);
    tk.TypeIntoKeyboard("PORSETUP\r");
  }
  run_.restoreMachineState();
  throw EndOfRun{0};
}

// A locked session starts no installer and no editor: the user is told
// whom to ask, and a key ends the run, so that the session starts the shell
// again, which looks for the menu anew.
void MenuFiles::lockedMenuMissing() {
  toolkit::Toolkit& tk = kit_.tk;
  tk.HidePointer();
  launcher_.closeAllFiles();
  tk.ClearScreen(tk.CurrentAttribute());
  tk.PutText("The menu " + MenuFileName + " in the directory", 1, 1);
  tk.PutText(kit_.pc.dos().currentDirectory().substr(0, 80), 2, 1);
  tk.PutText("is missing, empty, damaged or cannot be read.", 3, 1);
  tk.PutText("Please ask the administrator of this system to set it up.", 4, 1);
  tk.PutText("Press any key to try again.", 6, 1);
  while (kit_.pc.readKeyText().empty()) {
  }
  run_.restoreMachineState();
  throw EndOfRun{0};
}

}  // namespace shell

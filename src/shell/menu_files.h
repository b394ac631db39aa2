#pragma once
// The menu data files <menu>.MNU and <menu>.MN2: opening, the option and
// sub-option tables, record reads, the "#" menu switch and the installer
// prompt for a missing or malformed menu.
#include <array>
#include <string>

#include "platform/dos.h"

namespace shell {

class Porticor;
using Text = std::string;

constexpr int MaxOptions = 16;
constexpr int MaxSubOptions = 5;
constexpr int MaxSubRecords = 80;
constexpr size_t MnuRecordLength = 700;
constexpr size_t Mn2RecordLength = 725;

struct MenuEntry {
  Text Title;        // trailing blanks removed
  Text Description;  // centred in 56 characters
  Text Password;     // trailing blanks removed
};

struct SubMenuEntry {
  Text Title, Description, Password;
  int RecordNumber = 0;  // 0: no sub-option here
};

// A record as read from a menu file, with the positions of its fields.
struct MenuRecord {
  std::string bytes;
  bool subOption = false;
  int readError = 0;  // the DOS error of a read that failed (the bytes are then blanks)
  Text title() const { return bytes.substr(subOption ? 25 : 0, 25); }
  Text command(int k) const { return bytes.substr((subOption ? 50 : 25) + 60 * (k - 1), 60); }
};

enum class InstallerScreen { MissingFile, FormatError };

class MenuFiles {
 public:
  explicit MenuFiles(Porticor& app) : app_(app) {}

  void openMenuFiles();
  void loadMenuTable();
  void loadSubMenuTable();
  MenuRecord readMenuRecord(int k);
  MenuRecord readSubMenuRecord(int k);
  // The "#" command: never returns.
  [[noreturn]] void switchMenu(const Text& commandLine1);
  [[noreturn]] void installerPrompt(InstallerScreen screen);
  [[noreturn]] void lockedMenuMissing();
  void closeMenuFiles();

  std::array<MenuEntry, MaxOptions + 1> MenuTable;  // [1..16]
  std::array<std::array<SubMenuEntry, MaxSubOptions + 1>, MaxOptions + 1> SubMenuTable;
  int OptionCount = 0;
  Text MenuFileName = "MENU.MNU", SubMenuFileName = "MENU.MN2";
  bool FirstOpening = true;
  bool SubMenuDue = false;

 private:
  [[noreturn]] void menuNotFound();
  void clearTables();
  void clearSubMenuTable();

  Porticor& app_;
  platform::DosFile mnu_, mn2_;
  Text menuInUse_ = "MENU.MNU", subMenuInUse_ = "MENU.MN2";
  bool subMenusTaken_ = false;  // SubMenuTable holds an entry loadSubMenuTable put there
};

}  // namespace shell

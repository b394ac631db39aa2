#pragma once
// The menu data files <menu>.MNU and <menu>.MN2: opening, the option and
// sub-option tables, record reads, the "#" menu switch and the installer
// prompt for a missing or malformed menu.
#include <string>

#include "formats/menu_records.h"
#include "platform/dos.h"

namespace shell {

class Porticor;

enum class InstallerScreen { MissingFile, FormatError };

class MenuFiles : public MenuTables {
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

#pragma once
// The menu data files <menu>.MNU and <menu>.MN2: opening, the option and
// sub-option tables, record reads, the "#" menu switch and the installer
// prompt for a missing or malformed menu.
#include <string>

#include "formats/menu_records.h"
#include "formats/settings.h"
#include "platform/dos.h"
#include "run/loop_services.h"
#include "run/window_kit.h"
#include "shell/run_control.h"

namespace shell {

class Launcher;
class MenuScreen;

enum class InstallerScreen { MissingFile, FormatError };

class MenuFiles : public MenuTables {
 public:
  MenuFiles(const WindowKit& kit, LoopServices& loop, ShellSettings& settings, MenuScreen& screen, Launcher& launcher,
            RunControl& run)
      : kit_(kit), loop_(loop), settings_(settings), screen_(screen), launcher_(launcher), run_(run) {}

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

  WindowKit kit_;
  LoopServices& loop_;
  ShellSettings& settings_;
  MenuScreen& screen_;
  Launcher& launcher_;
  RunControl& run_;
  platform::DosFile mnu_, mn2_;
  Text menuInUse_ = "MENU.MNU", subMenuInUse_ = "MENU.MN2";
  bool subMenusTaken_ = false;  // SubMenuTable holds an entry loadSubMenuTable put there
};

}  // namespace shell

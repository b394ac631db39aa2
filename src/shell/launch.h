#pragma once
// Launching a chosen option: doit.bat, the usage log, and the normal end
// of the run.
#include <string>

#include "formats/settings.h"
#include "platform/dos.h"
#include "run/loop_services.h"
#include "run/window_kit.h"
#include "shell/menu_files.h"
#include "shell/run_control.h"
#include "utilities/command_addition.h"

namespace shell {

using Text = std::string;

class Launcher {
 public:
  Launcher(const WindowKit& kit, LoopServices& loop, ShellSettings& settings,
           CommandAddition& addition, MenuFiles& menus, RunControl& run)
      : kit_(kit), loop_(loop), settings_(settings), addition_(addition), menus_(menus), run_(run) {}

  void emptyBatchFile();
  void openUsageLog();
  // Writes the record's commands to doit.bat, whole, logs the launch and
  // ends the run; leaves through returnToMenu when an argument step is
  // cancelled, and shows a message and returns to the menu when doit.bat
  // cannot be written.
  void launchChoice(const MenuRecord& record);
  // The normal end of the run, after a launch: the screen, the files and
  // the machine put back. Every caller returns straight away, up to the
  // run, which sees RunEnded.
  void endRun();

  // Shows why the chosen option was not started, then goes back to the
  // menu (or the sub-menu window) it was chosen from.
  [[noreturn]] void optionNotStarted(const Text& reason);

  void closeAllFiles();

  bool LogOpen = false;
  bool RunEnded = false;

 private:
  void writeLogLine(const Text& what);
  // The doit.bat line of a starred command line and what the user added.
  Text commandWithArgument(const CommandAddition::Addition& addition);

  WindowKit kit_;
  LoopServices& loop_;
  ShellSettings& settings_;
  CommandAddition& addition_;
  MenuFiles& menus_;
  RunControl& run_;
  platform::DosFile log_;
};

// The message of a DOS error code, for the user.
Text dosErrorText(int error);

}  // namespace shell

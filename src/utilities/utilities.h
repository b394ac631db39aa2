#pragma once
// System statistics (Alt-S), date and time entry (Alt-D) and the file
// viewer (Alt-V and "%" command lines).
#include <string>
#include <vector>

#include "formats/settings.h"
#include "run/loop_services.h"
#include "run/window_kit.h"

namespace shell {

class CommandAddition;
class FilePicker;
class PasswordGate;
using Text = std::string;

// The texts of the statistics that are measured on the first two showings
// only.
struct MachineTexts {
  Text system, memory, serial, parallel, game;
  Text drive, freeSpace, totalSpace, clusterSize, dosVersion, coprocessor;
};

class Utilities {
 public:
  Utilities(const WindowKit& kit, LoopServices& loop, ShellSettings& settings, PasswordGate& gate,
            CommandAddition& addition, FilePicker& filePicker)
      : kit_(kit), loop_(loop), settings_(settings), gate_(gate), addition_(addition), filePicker_(filePicker) {}
  void showSystemStatistics();
  void dateTimeEntry();
  // Alt-V: asks for the file (password first when the settings say so).
  void viewerWithPrompt();
  // A "%" command line: views the named file.
  void viewFile(const Text& name);

  int StatisticsShowings = 0;
  MachineTexts Machine;
  bool EmsPageFrameFound = false;
  Text LastViewedName;
  // What the viewer's search looked for last, offered again at the next.
  Text LastSearchText;

 private:
  void measureMachine();
  Text expandedMemoryLine();
  void doesNotExistNotice(const Text& name);
  void refusalNotice(const std::vector<Text>& refusals);

  WindowKit kit_;
  LoopServices& loop_;
  ShellSettings& settings_;
  PasswordGate& gate_;
  CommandAddition& addition_;
  FilePicker& filePicker_;
};

}  // namespace shell

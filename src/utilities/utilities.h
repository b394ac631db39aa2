#pragma once
// System statistics (Alt-S), date and time entry (Alt-D) and the file
// viewer (Alt-V and "%" command lines).
#include <string>
#include <vector>


namespace shell {

class Porticor;
using Text = std::string;

// The texts of the statistics that are measured on the first two showings
// only.
struct MachineTexts {
  Text system, memory, serial, parallel, game;
  Text drive, freeSpace, totalSpace, clusterSize, dosVersion, coprocessor;
};

class Utilities {
 public:
  explicit Utilities(Porticor& app) : app_(app) {}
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

  Porticor& app_;
};

}  // namespace shell

#pragma once
// System statistics (Alt-S), date and time entry (Alt-D) and the file
// viewer (Alt-V and "%" command lines).
#include <string>

namespace shell {

class Porticor;
using Text = std::string;

class Utilities {
 public:
  explicit Utilities(Porticor& app) : app_(app) {}
  void showSystemStatistics();
  void dateTimeEntry();
  // Alt-V: asks for the file (password first when the settings say so).
  void viewerWithPrompt();
  // A "%" command line: views the named file.
  void viewFile(const Text& name);

 private:
  Porticor& app_;
};

}  // namespace shell

#pragma once
// The screen blanker and its options window (Alt-B).
#include <array>
#include <string>

namespace shell {

class Porticor;
using Text = std::string;

class Blanker {
 public:
  explicit Blanker(Porticor& app) : app_(app) {}
  // Runs one blank to its end, redraws the menu and continues at the top of
  // the main loop; never returns.
  [[noreturn]] void blankScreen();
  void blankScreenOptions();

  bool BlankActive = false;
  int BlankFirstStep = 1;
  std::array<Text, 4> BlankOptionTexts;

 private:
  Porticor& app_;
};

}  // namespace shell

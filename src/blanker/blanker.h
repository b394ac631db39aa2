#pragma once
// The screen blanker and its options window (Alt-B).
#include <array>
#include <functional>
#include <optional>
#include <string>

namespace shell {

class Porticor;
using Text = std::string;

// The COMSPEC variable of the process environment, when set.
std::optional<Text> comspecOfEnvironment();

class Blanker {
 public:
  explicit Blanker(Porticor& app) : app_(app) {}
  // Runs one blank to its end, redraws the menu and continues at the top of
  // the main loop; never returns.
  [[noreturn]] void blankScreen();
  // The options window: ends at the top of the main loop or in a blank.
  void blankScreenOptions();

  // True from the first step of a blank to its last; the keyboard hook reads it.
  bool BlankActive = false;
  int BlankFirstStep = 1;
  std::array<Text, 4> BlankOptionTexts;

  // Where the command interpreter's path comes from (COMSPEC of the
  // process environment); a test gives its own.
  std::function<std::optional<Text>()> CommandInterpreter = comspecOfEnvironment;

 private:
  void blankWithMessageOrNothing();
  void blankWithProgram();
  void clearScreenBlack();
  // The password that may end a blank; false when it was asked and refused.
  bool passwordLetsBlankEnd();
  void drawOptionLine(int line, bool highlighted);

  Porticor& app_;
};

}  // namespace shell

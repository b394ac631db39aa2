#pragma once
// The screen blanker and its options window (Alt-B).
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "formats/settings.h"
#include "run/loop_services.h"
#include "run/window_kit.h"

namespace shell {

class CommandAddition;
class KeyboardHook;
class PasswordGate;
class Schedule;
using Text = std::string;

// The COMSPEC variable of the process environment, when set.
std::optional<Text> comspecOfEnvironment();

class Blanker {
 public:
  Blanker(const WindowKit& kit, LoopServices& loop, RunState& state, ShellSettings& settings, PasswordGate& gate,
          CommandAddition& addition, KeyboardHook& hook, Schedule& schedule)
      : kit_(kit), loop_(loop), state_(state), settings_(settings), gate_(gate), addition_(addition), hook_(hook),
        schedule_(schedule) {}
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

  WindowKit kit_;
  LoopServices& loop_;
  RunState& state_;
  ShellSettings& settings_;
  PasswordGate& gate_;
  CommandAddition& addition_;
  KeyboardHook& hook_;
  Schedule& schedule_;
};

}  // namespace shell

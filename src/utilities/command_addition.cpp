#include "utilities/command_addition.h"

#include "shell/porticor.h"

namespace shell {

void CommandAddition::commandAddition(int, Text& line) {
  // Until the addition window exists the command runs without an argument.
  line = toolkit::TrimRight(line.substr(1));
}

bool CommandAddition::promptBox(const Text&, Text&, int) { return true; }

void CommandAddition::macroPlayback(int key, PlaybackMode mode) {
  MacroTyped = false;
  if (key >= 1 && key <= 10 && !toolkit::TrimRight(app_.macros.MacroTexts[key - 1]).empty()) {
    app_.tk.TypeIntoKeyboard(app_.macros.MacroTexts[key - 1]);
    MacroTyped = true;
  }
  if (mode == PlaybackMode::MainLoop) throw ToMainLoop{};
}

}  // namespace shell

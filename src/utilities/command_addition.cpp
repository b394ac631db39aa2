#include "utilities/command_addition.h"

#include "shell/porticor.h"

namespace shell {

namespace {

constexpr char Esc = 27, Tab = '\t';

// Puts the (hidden) text cursor on a 1-based cell, where the editor takes
// its field origin from.
void cursorTo(platform::VirtualPc& pc, int row, int col) { pc.video().setCursorPosition(row - 1, col - 1); }

}  // namespace

void CommandAddition::commandAddition(int, Text& line) {
  // Until the addition window exists the command runs without an argument.
  line = toolkit::TrimRight(line.substr(1));
}

bool CommandAddition::promptBox(const Text& prompt, Text& value, int width) {
  toolkit::Toolkit& tk = app_.tk;
  const int boxWidth = static_cast<int>(prompt.size()) + width + 4;
  const int left = 41 - boxWidth / 2;
  tk.SaveWholeScreen(3);
  tk.HidePointer();
  const ColourPair& viewer = app_.colours[ViewerColours];
  tk.DrawBox(left - 1, 13, left + boxWidth, 13, "", 2, false, viewer.fg, viewer.bg);
  tk.DrawShadow(13, 15, left, left + boxWidth + 2);
  app_.useColours(ViewerColours);
  tk.PutText(prompt + "[" + Text(static_cast<size_t>(width), ' ') + "]", 13, left + 2);
  const int fieldCol = left + 3 + static_cast<int>(prompt.size());
  Text exitKey;
  do {
    // Extended keys and Tab have no meaning here: the edit goes on.
    tk.ShowPointer();
    cursorTo(app_.pc, 13, fieldCol);
    Text mask(static_cast<size_t>(width), '?');
    int position = 1;
    tk.EditField(value, mask, position, app_.state.FullBlockCursor.start, app_.state.FullBlockCursor.end,
                 app_.state.HalfBlockCursor.start, app_.state.HalfBlockCursor.end, exitKey);
  } while (exitKey.size() == 2 || exitKey == Text(1, Tab));
  tk.RestoreWholeScreen(3);
  return exitKey == Text(1, Esc);
}

void CommandAddition::macroPlayback(int key, PlaybackMode mode) {
  MacroTyped = false;
  if (key >= 1 && key <= 10 && !toolkit::TrimRight(app_.macros.MacroTexts[key - 1]).empty()) {
    app_.tk.TypeIntoKeyboard(app_.macros.MacroTexts[key - 1]);
    MacroTyped = true;
  }
  if (mode == PlaybackMode::MainLoop) throw ToMainLoop{};
}

}  // namespace shell

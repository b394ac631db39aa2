#pragma once
// The command addition for "*" command lines, the one-line prompt box and
// macro playback.
#include <optional>
#include <string>
#include <vector>

#include "run/loop_services.h"
#include "run/window_kit.h"

namespace shell {

class FilePicker;
class Macros;
using Text = std::string;

enum class PlaybackMode { MainLoop, Normal };

class CommandAddition {
 public:
  CommandAddition(const WindowKit& kit, LoopServices& loop, const Macros& macros, FilePicker& filePicker)
      : kit_(kit), loop_(loop), macros_(macros), filePicker_(filePicker) {}

  // What the user added to a starred command line: the command the line
  // holds and the argument as typed (trailing blanks removed).
  struct Addition {
    Text command, argument;
  };
  // Shows a starred command line of the chosen record and lets the user add
  // an argument; leaves through returnToMenu when cancelled.
  Addition commandAddition(const Text& line);
  // Edits `value` in a one-line box; true when the user left with Esc.
  // With `typingReplaces`, a character typed first replaces the value
  // shown (a search box's way); an arrow or End first keeps it.
  bool promptBox(const Text& prompt, Text& value, int width, bool typingReplaces = false);
  // Types macro `key` (1-10) into the keyboard buffer. In main-loop mode it
  // continues at the top of the main loop.
  void macroPlayback(int key, PlaybackMode mode);

  int AdditionCounter = 0;
  bool MacroTyped = false;
  bool AdditionCancelled = false;  // the mark returnToMenu reads
  // What was typed at each "*" line of the launch, for the system log.
  std::vector<Text> TypedArguments;

 private:
  struct StarredLine {
    Text command, caption;
  };
  void drawAdditionWindow();
  static StarredLine splitStarredLine(const Text& line);
  // The argument's edit loop; returns Enter or Esc.
  Text editArgument(int row, int fieldCol, int width, Text& argument);
  Text waitForEnterOrEsc();
  // The field editor at the cursor with the shell's two cursor shapes, the
  // field shown whole or scrolling in `visibleWidth` cells.
  void editAtCursor(Text& value, Text& mask, int& position, Text& exitKey,
                    std::optional<int> visibleWidth = std::nullopt, bool typingReplaces = false);

  WindowKit kit_;
  LoopServices& loop_;
  const Macros& macros_;
  FilePicker& filePicker_;
};

}  // namespace shell

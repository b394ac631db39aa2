#include "utilities/command_addition.h"

#include <algorithm>
#include <utility>

#include "options/macros.h"
#include "run/argument_words.h"
#include "run/control_flow.h"
#include "utilities/file_picker.h"

namespace shell {

namespace {

constexpr char Enter = '\r', Esc = 27, Tab = '\t', AltF = 0x21;
constexpr int ClickPauseTicks = 5;
constexpr size_t MaxCaptionText = 44;

// A name picked from a pattern with a directory lies in that
// directory: it goes to the command with it, spelt as the host spells it.
// A name that begins with "-" is given as ./-name, so that no command takes
// a picked file for one of its options.
Text pickedPath(platform::Dos& dos, const Text& spec, const Text& picked) {
  Text directory, pattern;
  platform::splitDosPath(spec, directory, pattern);
  directory = dos.directoryAsFound(directory);
  const Text name = toolkit::TrimRight(picked);
  if (directory.empty() && !name.empty() && name[0] == '-') directory = "./";
  return directory + name;
}

// Puts a picked name into the field at the editing position, whole however
// long, and the position past it. A name that reaches past the field's
// width makes the field longer, by the width's room after the name for what
// is typed next; the field shows `width` cells of it and scrolls.
void insertIntoField(Text& field, int& position, int& length, const Text& name, int width) {
  const size_t at = static_cast<size_t>(position - 1);
  if (field.size() < at) field.resize(at, ' ');
  field.insert(at, name);
  position += static_cast<int>(name.size());
  if (position > width) length = std::max(length, position - 1 + width);
}

}  // namespace

CommandAddition::Addition CommandAddition::commandAddition(const Text& line) {
  toolkit::Toolkit& tk = kit_.tk;
  LoopServices& loop = loop_;
  if (loop.PickedByClick) kit_.pc.waitTicks(ClickPauseTicks);
  kit_.useColours(AdditionColours);
  ++AdditionCounter;
  tk.HidePointer();
  // The screen under the window, saved once: a later addition would save
  // the window itself, and Esc there would leave it standing.
  if (AdditionCounter == 1) tk.SaveWholeScreen(loop.FromSubMenu ? 2 : 1);
  if (AdditionCounter == 1) drawAdditionWindow();
  else tk.PutText(Text(50, '\xCD'), 18, 16);  // the previous caption off the bottom frame

  kit_.useColours(AdditionFieldColours);
  const StarredLine starred = splitStarredLine(line);
  tk.PutText(starred.caption, 18, 41 - static_cast<int>(starred.caption.size()) / 2);
  const int row = 11 + AdditionCounter;
  tk.PutText(">", row, 18);
  tk.PutText(starred.command, row, 19);

  const int fieldCol = 20 + static_cast<int>(starred.command.size());
  const int width = 47 - static_cast<int>(starred.command.size());
  kit_.tk.PutCursor(row, fieldCol);
  tk.ShowPointer();
  Text argument;
  const Text exitKey = width > 0 ? editArgument(row, fieldCol, width, argument) : waitForEnterOrEsc();
  if (exitKey == Text(1, Esc)) {
    AdditionCancelled = true;
    loop.returnToMenu();
  }
  TypedArguments.push_back(argument);
  return {starred.command, argument};
}

void CommandAddition::drawAdditionWindow() {
  toolkit::Toolkit& tk = kit_.tk;
  const ColourPair& addition = kit_.colours[AdditionColours];
  tk.DrawBox(15, 9, 66, 17, "", 2, kit_.run.ExplodingWindows, addition.fg, addition.bg);
  tk.PutText("( Command Addition Time! )", 8, 29);
  tk.PutText("Now add an addition, or argument to", 9, 24);
  tk.PutText("the command below. Or just hit enter.", 10, 24);
  tk.DrawShadow(9, 19, 16, 68);
}

CommandAddition::StarredLine CommandAddition::splitStarredLine(const Text& line) {
  const size_t quote = line.find('"');
  if (quote == Text::npos) return {toolkit::TrimRight(line.substr(1)), "( Escape to Return )"};
  // The character just before the quote (normally a blank) is not part of the command.
  const Text command = quote >= 2 ? line.substr(1, quote - 2) : "";
  Text caption = line.substr(quote + 1);
  if (toolkit::TrimRight(caption).empty()) caption = "Push Alt-F to pick from file directory.";
  if (caption.size() > MaxCaptionText) caption.resize(MaxCaptionText);
  return {command, "( " + toolkit::TrimRight(caption) + " )"};
}

Text CommandAddition::editArgument(int row, int fieldCol, int width, Text& argument) {
  int position = 1;
  // The field's length, kept from one edit to the next: the edit hands the
  // argument back without its trailing blanks, and a field cut to it would
  // lose the room after a long picked name, with the editing position in it.
  int length = width;
  Text exitKey;
  for (;;) {
    Text mask(static_cast<size_t>(length), '?');
    editAtCursor(argument, mask, position, exitKey, width);
    if (exitKey == Text(1, Enter) || exitKey == Text(1, Esc)) return exitKey;
    if (exitKey == Text{'\0', AltF}) {
      Text spec = "*.*";
      Text picked;
      if (!promptBox("Enter file spec: ", spec, 31) && !filePicker_.pickFile(spec, picked))
        insertIntoField(argument, position, length, fieldFormOfName(pickedPath(kit_.pc.dos(), spec, picked)), width);
    } else if (exitKey.size() == 2) {
      macroPlayback(static_cast<uint8_t>(exitKey[1]) - 58, PlaybackMode::Normal);
    }
    kit_.tk.PutCursor(row, fieldCol);
  }
}

Text CommandAddition::waitForEnterOrEsc() {
  // No room is left for an argument: only Enter and Esc mean anything.
  for (;;) {
    const Text k = kit_.pc.readKeyText();
    if (k == Text(1, Enter) || k == Text(1, Esc)) return k;
    if (kit_.tk.ReadPointer().buttons & (platform::button::Right | platform::button::Middle)) {
      kit_.pc.waitTicks(ClickPauseTicks);
      return Text(1, Esc);
    }
  }
}

void CommandAddition::editAtCursor(Text& value, Text& mask, int& position, Text& exitKey,
                                   std::optional<int> visibleWidth, bool typingReplaces) {
  const RunState& state = kit_.run;
  kit_.tk.EditField(value, mask, position, state.FullBlockCursor.start, state.FullBlockCursor.end,
                    state.HalfBlockCursor.start, state.HalfBlockCursor.end, exitKey, visibleWidth, typingReplaces);
}

bool CommandAddition::promptBox(const Text& prompt, Text& value, int width, bool typingReplaces) {
  toolkit::Toolkit& tk = kit_.tk;
  const int boxWidth = static_cast<int>(prompt.size()) + width + 4;
  const int left = 41 - boxWidth / 2;
  tk.SaveWholeScreen(3);
  tk.HidePointer();
  const ColourPair& viewer = kit_.colours[ViewerColours];
  tk.DrawBox(left - 1, 13, left + boxWidth, 13, "", 2, false, viewer.fg, viewer.bg);
  tk.DrawShadow(13, 15, left, left + boxWidth + 2);
  kit_.useColours(ViewerColours);
  tk.PutText(prompt + "[" + Text(static_cast<size_t>(width), ' ') + "]", 13, left + 2);
  const int fieldCol = left + 3 + static_cast<int>(prompt.size());
  Text exitKey;
  do {
    // Extended keys and Tab have no meaning here: the edit goes on.
    tk.ShowPointer();
    kit_.tk.PutCursor(13, fieldCol);
    Text mask(static_cast<size_t>(width), '?');
    int position = 1;
    // Only the edit's very first key may replace the value: after an Up,
    // say, the value is being edited.
    editAtCursor(value, mask, position, exitKey, std::nullopt, std::exchange(typingReplaces, false));
  } while (exitKey.size() == 2 || exitKey == Text(1, Tab));
  tk.RestoreWholeScreen(3);
  return exitKey == Text(1, Esc);
}

void CommandAddition::macroPlayback(int key, PlaybackMode mode) {
  MacroTyped = false;
  if (key >= 1 && key <= 10 && !toolkit::TrimRight(macros_.MacroTexts[key - 1]).empty()) {
    kit_.tk.TypeIntoKeyboard(macros_.MacroTexts[key - 1]);
    MacroTyped = true;
  }
  if (mode == PlaybackMode::MainLoop) throw ToMainLoop{};
}

}  // namespace shell

#include "options/macros.h"

#include <algorithm>
#include <string>

#include "shell/porticor.h"

namespace shell {

namespace {

constexpr size_t RecordLength = 15;
constexpr char CarriageReturnMark = '!';

}  // namespace

void Macros::loadMacros() {
  platform::Dos& dos = app_.pc.dos();
  if (!dos.exists("macro.men")) return;
  int error;
  platform::DosFile file = dos.open("macro.men", platform::OpenMode::Read, error);
  if (!file.isOpen()) return;
  for (size_t n = 0; n < MacroTexts.size(); ++n) {
    // Bytes past the end of a short file count as blanks.
    Text record(RecordLength, ' ');
    long got = file.readAt(n * RecordLength, record.data(), RecordLength);
    if (got < 0) got = 0;
    std::fill(record.begin() + got, record.end(), ' ');
    const size_t last = record.find_last_not_of(Text(" \0", 2));
    if (last == Text::npos) continue;
    MacroRecords[n] = record;
    Text typed = record.substr(0, last + 1);
    for (char& c : typed)
      if (c == CarriageReturnMark) c = '\r';
    MacroTexts[n] = typed;
  }
  file.close();
}

void Macros::showMacros() {
  toolkit::Toolkit& tk = app_.tk;
  tk.HidePointer();
  app_.useColours(HelpColours);
  tk.SaveWholeScreen(1);
  const ColourPair& help = app_.colours[HelpColours];
  tk.DrawBox(23, 8, 61, 19, "", 2, app_.state.ExplodingWindows, help.fg, help.bg);
  tk.PutText("( Macro Key Definitions! )", 7, 29);
  tk.PutText("( Escape to Return )", 20, 34);
  tk.DrawShadow(8, 21, 24, 63);
  app_.useColours(HelpTextColours);
  for (int n = 1; n <= 10; ++n)
    tk.PutText("Function " + std::to_string(n) + " = " + MacroRecords[n - 1], n + 8, 28);
  tk.ShowPointer();
  const bool byButton = app_.loop.waitForKeyOrButton();
  tk.RestoreWholeScreen(1);
  if (byButton) app_.pc.waitTicks(5);
  app_.loop.resetIdle();
  app_.useColours(MenuColours);
}

}  // namespace shell

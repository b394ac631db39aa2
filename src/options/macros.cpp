/*
 * Reads macro.men as ten fixed records of 15 bytes and keeps each in two forms: padded as read for
 * the view, and trimmed with "!" turned into CR for typing. loadMacros fills both arrays;
 * showMacros draws only the first form.
 */
#include "options/macros.h"

#include <algorithm>
#include <string>

#include "shell/framed_window.h"
#include "shell/porticor.h"

namespace shell {

namespace {

constexpr size_t RecordLength = 15;
constexpr char CarriageReturnMark = '!';

}  // namespace

void Macros::loadMacros() {
  platform::Dos& dos = app_.pc.dos();
  int error;
  platform::DosFile file;
  if (!dos.openExisting("macro.men", file, error) || !file.isOpen()) return;
  for (size_t n = 0; n < MacroTexts.size(); ++n) {
    // Bytes past the end of a short file count as blanks.
    Text record(RecordLength, ' ');
    long got = file.readAt(n * RecordLength, record.data(), RecordLength);
    // A failed read counts as no bytes, so the fill below never starts before the record.
    if (got < 0) got = 0;
    std::fill(record.begin() + got, record.end(), ' ');
    // The length is given because the NUL would otherwise end the string, leaving only the blank
    // to trim.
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
  drawFramedWindow(app_, HelpColours, {23, 8, 61, 19, "( Macro Key Definitions! )", 29, "( Escape to Return )", 34});
  app_.useColours(HelpTextColours);
  for (int n = 1; n <= 10; ++n)
    tk.PutText("Function " + std::to_string(n) + " = " + MacroRecords[n - 1], n + 8, 28);
  closeFramedWindowOnKeyOrButton(app_);
}

}  // namespace shell

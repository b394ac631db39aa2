/*
 * Reads ten fixed-length records from macro.men into two parallel arrays, one to be typed and one
 * to be shown, and lists the second in a window until a key or button closes it.
 */
#include "options/macros.h"

#include <algorithm>
#include <string>

#include "run/framed_window.h"

namespace shell {

namespace {

constexpr size_t RecordLength = 15;
constexpr char CarriageReturnMark = '!';

}  // namespace

void Macros::loadMacros() {
  platform::Dos& dos = kit_.pc.dos();
  int error;
  platform::DosFile file;
  if (!dos.openExisting("macro.men", file, error) || !file.isOpen()) return;
  for (size_t n = 0; n < MacroTexts.size(); ++n) {
    // Bytes past the end of a short file count as blanks.
    Text record(RecordLength, ' ');
    long got = file.readAt(n * RecordLength, record.data(), RecordLength);
    if (got < 0) got = 0;
    std::fill(record.begin() + got, record.end(), ' ');
    // The explicit length 2 keeps the NUL in the search set, so blanks and NULs both count as
    // padding; a record of nothing else leaves its two entries unchanged.
    const size_t last = record.find_last_not_of(Text(" \0", 2));
    if (last == Text::npos) continue;
    MacroRecords[n] = record;
    // Only the typed text loses its padding: "dir!" and eleven blanks become "dir" and a CR.
    Text typed = record.substr(0, last + 1);
    for (char& c : typed)
      if (c == CarriageReturnMark) c = '\r';
    MacroTexts[n] = typed;
  }
  file.close();
}

void Macros::showMacros() {
  toolkit::Toolkit& tk = kit_.tk;
  tk.HidePointer();
  kit_.useColours(HelpColours);
  tk.SaveWholeScreen(1);
  drawFramedWindow(kit_, HelpColours, {23, 8, 61, 19, "( Macro Key Definitions! )", 29, "( Escape to Return )", 34});
  kit_.useColours(HelpTextColours);
  for (int n = 1; n <= 10; ++n)
    tk.PutText("Function " + std::to_string(n) + " = " + MacroRecords[n - 1], n + 8, 28);
  closeFramedWindowOnKeyOrButton(kit_, loop_);
}

}  // namespace shell

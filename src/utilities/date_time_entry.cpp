// The date and time entry (Alt-D, a click on the date and time line): the
// user edits today's date and the time, and DOS is asked to set both.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "options/text_cursor.h"
#include "run/notice.h"
#include "utilities/utilities.h"

namespace shell {

namespace {

constexpr char Esc = 27;
const Text DateMask = "@@ @@ @@@@";
const Text TimeMask = "@@ @@ @@";

// The number in characters first..first+count-1 (1-based) of an edited
// field; nothing when a position holds a blank (or lies past the trimmed
// end of the text, which is a blank too).
std::optional<int> digitsAt(const Text& text, size_t first, size_t count) {
  int value = 0;
  for (size_t i = first - 1; i < first - 1 + count; ++i) {
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Only the day-first formats show the day first; every other setting shows
// mm-dd-yyyy, so its text is already month first.
bool dayFirst(const Text& dateFormat) {
  return dateFormat == "DD/MM/YYYY" || dateFormat == "DD.MM.YYYY" || dateFormat == "DD MM YYYY";
}

// Sets the date from a month-first text mm?dd?yyyy; false with the reason
// when it cannot be read or DOS refuses it.
bool setDateFrom(platform::Dos& dos, const Text& monthFirst, std::string& why) {
  const auto month = digitsAt(monthFirst, 1, 2), day = digitsAt(monthFirst, 4, 2);
  const auto century = digitsAt(monthFirst, 7, 2), yearInCentury = digitsAt(monthFirst, 9, 2);
  if (!month || !day || !century || !yearInCentury) {
    why = "a digit is missing";
    return false;
  }
  const int year = (*century <= 19 ? 1900 : 2000) + *yearInCentury;
  return dos.setDate(year, *month, *day, why);
}

bool setTimeFrom(platform::Dos& dos, const Text& time, std::string& why) {
  const auto hours = digitsAt(time, 1, 2), minutes = digitsAt(time, 4, 2), seconds = digitsAt(time, 7, 2);
  if (!hours || !minutes || !seconds) {
    why = "a digit is missing";
    return false;
  }
  return dos.setTime(*hours, *minutes, *seconds, 0, why);
}

}  // namespace

void Utilities::dateTimeEntry() {
  toolkit::Toolkit& tk = kit_.tk;
  platform::VirtualPc& pc = kit_.pc;
  const RunState& state = kit_.run;
  if (loop_.LastMouse.buttons != 0) pc.waitTicks(5);
  tk.HidePointer();
  tk.SaveWholeScreen(1);
  const ColourPair& entry = kit_.colours[DateEntryColours];
  tk.DrawBox(14, 12, 68, 14, "", 2, state.ExplodingWindows, entry.fg, entry.bg);
  kit_.useColours(DateEntryColours);
  tk.PutText("( Date and Time Entry )", 11, 30);
  tk.PutText("Date:               Time:", 13, 22);
  tk.DrawShadow(12, 16, 15, 70);
  Text date = loop_.dateText();
  tk.PutText(toolkit::DosTimeText(pc), 13, 48);
  tk.ShowPointer();
  showTextCursor(pc.video(), state.StartCursorShape);

  auto edit = [&](Text& text, const Text& fieldMask, int col) {
    Text mask = fieldMask, exitKey;
    int position = 1;
    tk.PutCursor(13, col);
    tk.EditField(text, mask, position, state.FullBlockCursor.start, state.FullBlockCursor.end,
                 state.HalfBlockCursor.start, state.HalfBlockCursor.end, exitKey);
    return exitKey != Text(1, Esc);
  };
  bool accepted = edit(date, DateMask, 28);
  Text time;
  if (accepted) {
    time = toolkit::DosTimeText(pc).substr(0, 8);
    accepted = edit(time, TimeMask, 48);
  }
  hideTextCursor(pc.video());
  loop_.resetIdle();
  if (!accepted) {
    tk.RestoreWholeScreen(1);
    loop_.LastMouse.buttons = 0;
    return;
  }

  date.resize(DateMask.size(), ' ');  // the editor gives it back without trailing blanks
  const Text monthFirst = dayFirst(settings_.DateFormat())
                              ? date.substr(3, 2) + "-" + date.substr(0, 2) + "-" + date.substr(6)
                              : date;
  std::vector<Text> refusals;
  std::string why;
  if (!setDateFrom(pc.dos(), monthFirst, why)) refusals.push_back("The date was not set: " + why + ".");
  if (!setTimeFrom(pc.dos(), time, why)) refusals.push_back("The time was not set: " + why + ".");
  tk.RestoreWholeScreen(1);
  loop_.redrawStatusLine();
  if (!refusals.empty()) refusalNotice(refusals);
  loop_.LastMouse.buttons = 0;
}

void Utilities::refusalNotice(const std::vector<Text>& refusals) {
  // As wide as the longest reason needs, as far as the screen and the
  // shadow allow.
  constexpr int NarrowestRight = 61, WidestRight = 77, TextColumn = 20;
  Notice notice{refusals, NarrowestRight, 2, MessageTextColours};
  notice.lines.push_back("Please hit -Enter- to continue.");
  for (Text& line : notice.lines) {
    line = line.substr(0, WidestRight - TextColumn + 1);
    notice.right = std::max(notice.right, TextColumn - 1 + static_cast<int>(line.size()));
  }
  if (showNotice(kit_, loop_, notice)) kit_.pc.waitTicks(5);
}

}  // namespace shell

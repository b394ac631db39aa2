// The schedule view (Alt-A): the ten slots of auto.men as the file holds
// them now, free ones included, with the function key each one types.
#include "run/framed_window.h"
#include "schedule/schedule.h"

namespace shell {

namespace {

constexpr int LineColumn = 16;
constexpr int LastInteriorColumn = 69;

// A text padded with blanks to its column; a longer one is cut, so that
// the columns after it stay where the heading puts them.
Text inColumn(const Text& text, size_t width) {
  Text cell = text.substr(0, width);
  cell.resize(width, ' ');
  return cell;
}

Text scheduleLine(const ScheduledOperation& slot) {
  Text line = inColumn("F" + std::to_string(slot.KeyNumber), 10) + inColumn(slot.Frequency, 10) +
              inColumn(slot.Days, 12) + inColumn(slot.DueDate, 12) + slot.DueTime;
  // The time keeps its own length, but never runs over the frame.
  return line.substr(0, LastInteriorColumn - LineColumn + 1);
}

}  // namespace

void Schedule::showSchedule() {
  toolkit::Toolkit& tk = kit_.tk;
  platform::Dos& dos = kit_.pc.dos();
  kit_.useColours(HelpColours);
  tk.HidePointer();
  tk.SaveWholeScreen(1);
  drawFramedWindow(kit_, HelpColours, {12, 8, 69, 21, "( Scheduled Operations! )", 30, "( Escape to Return )", 32});
  kit_.useColours(HelpTextColours);
  // Read afresh: the view shows the file as it is now, not the table.
  std::string contents;
  const platform::FileRead read = dos.readIfExists(ScheduleFileName, contents);
  if (read == platform::FileRead::Missing) {
    tk.PutText("Auto execute file not found.", 14, 28);
  } else if (read == platform::FileRead::Unreadable) {
    // Ten free slots would say that the file is empty.
    tk.PutText("Auto execute file cannot be read.", 14, 28);
  } else {
    tk.PutText("Key      Freq.       Days         Date      Time", 9, LineColumn);
    for (const ScheduledOperation& slot : readScheduleSlots(contents))
      tk.PutText(scheduleLine(slot), slot.KeyNumber + 10, LineColumn);
  }
  tk.ShowPointer();
  const bool byButton = loop_.waitForKeyOrButton();
  if (byButton) kit_.pc.waitTicks(5);
  loop_.resetIdle();
  kit_.useColours(MenuColours);
  tk.RestoreWholeScreen(1);
}

}  // namespace shell

/*
 * Paints the menu as text at fixed rows and columns and moves the highlight among sixteen slots.
 * Titles, descriptions and the option count come from the menu tables, so a draw without reload
 * relies on a table loaded earlier. HighlightedOption links the methods: moveHighlight changes it,
 * and the title, description and cursor code read it to find their slot.
 */
#include "shell/menu_screen.h"

#include "shell/main_loop.h"
#include "shell/menu_files.h"

namespace shell {

namespace {
const Text kTitle = "Porticor 4.7";

// n must not be negative: the cast would turn it into a huge length and the string constructor
// would throw.
Text repeat(char c, int n) { return Text(static_cast<size_t>(n), c); }
}  // namespace

// Options 1-8 run down the left column on rows 7 to 21 and 9-16 down the right on the same rows,
// so option 3 and option 11 both sit on row 11.
int slotRow(int option) { return option <= 8 ? 5 + 2 * option : 2 * option - 11; }
int slotColumn(int option) { return option <= 8 ? 13 : 45; }

void MenuScreen::drawMenuScreen(bool reload) {
  toolkit::Toolkit& tk = kit_.tk;
  tk.HidePointer();
  kit_.useColours(MenuColours);
  tk.PutText("\xC9" + repeat('\xCD', 66) + "\xBB", 1, 8);
  for (int row = 2; row <= 4; ++row) tk.PutText("\xBA" + repeat(' ', 66) + "\xBA", row, 8);
  // The two tees land in columns 9 and 74, where the side walls of the narrower lower box begin.
  tk.PutText("\xC8\xCB" + repeat('\xCD', 64) + "\xCB\xBC", 5, 8);
  for (int row = 6; row <= 23; ++row) tk.PutText("\xBA" + repeat(' ', 64) + "\xBA", row, 9);
  tk.PutText("\xC8" + repeat('\xCD', 64) + "\xBC", 24, 9);
  tk.PutText(kTitle, 2, 35);
  tk.PutText(toolkit::CentreText(toolkit::TrimRight(settings_.Banner())), 4, 14);
  drawOptionList(reload);
  drawStatusLine();
}

void MenuScreen::drawOptionList(bool reload) {
  if (reload) menus_.loadMenuTable();
  toolkit::Toolkit& tk = kit_.tk;
  tk.HidePointer();
  for (int i = 1; i <= MaxOptions; ++i) {
    // Slots 1-8 are labelled with digits and 9-16 with A to H; no slot shows the digit 9.
    char key = static_cast<char>(i <= 8 ? '0' + i : 'A' + (i - 9));
    tk.PutTextAttr(Text{' ', key, ' '}, slotRow(i), slotColumn(i), kit_.colours.attribute(KeyLabelColours));
    tk.PutTextAttr(" ", slotRow(i), slotColumn(i) + 3, kit_.colours.attribute(MenuColours));
    drawTitle(i, i == HighlightedOption);
  }
  tk.ShowPointer();
}

void MenuScreen::drawTitle(int option, bool highlighted) {
  const Text& title = menus_.MenuTable[option].Title;
  // An unused slot keeps its key label but gets no title.
  if (title.empty()) return;
  kit_.tk.PutTextAttr(title, slotRow(option), slotColumn(option) + 4,
                      kit_.colours.attribute(highlighted ? HighlightColours : OptionColours));
}

void MenuScreen::drawDescriptionLine() {
  kit_.tk.PutTextAttr(menus_.MenuTable[HighlightedOption].Description, 23, 15,
                      kit_.colours.attribute(MenuColours));
}

void MenuScreen::moveHighlight(Direction direction) {
  kit_.tk.HidePointer();
  loop_.resetIdle();
  drawTitle(HighlightedOption, false);
  int count = menus_.OptionCount;
  int n = HighlightedOption;
  switch (direction) {
    case Direction::Down: ++n; break;
    case Direction::Up: --n; break;
    case Direction::Across:
      // Across keeps the row: 3 goes to 11 and back. With ten options, 3 would reach 11, which is
      // clamped to 10.
      n += n <= 8 ? 8 : -8;
      if (n > count) n = count;
      break;
  }
  if (direction == Direction::Up && n == 0) n = count;
  if (direction == Direction::Down && n > count) n = 1;
  HighlightedOption = n;
  drawTitle(HighlightedOption, true);
  kit_.tk.ShowPointer();
}

void MenuScreen::cursorToHighlight() {
  // The offset of 4 must match drawTitle: three cells of key label and one blank come first.
  kit_.tk.PutCursor(slotRow(HighlightedOption), slotColumn(HighlightedOption) + 4);
}

Text MenuScreen::formatDate() {
  Text mmddyyyy = toolkit::DosDateText(kit_.pc);  // mm-dd-yyyy
  Text mm = mmddyyyy.substr(0, 2), dd = mmddyyyy.substr(3, 2), yyyy = mmddyyyy.substr(6, 4);
  const Text& format = settings_.DateFormat();
  if (format == "DD/MM/YYYY") return dd + "/" + mm + "/" + yyyy;
  if (format == "MM/DD/YYYY") return mm + "/" + dd + "/" + yyyy;
  if (format == "DD.MM.YYYY") return dd + "." + mm + "." + yyyy;
  if (format == "DD MM YYYY") return dd + " " + mm + " " + yyyy;
  // Any other setting falls back to this form.
  return mm + "-" + dd + "-" + yyyy;
}

Text MenuScreen::formatTime() {
  Text t = toolkit::DosTimeText(kit_.pc);  // hh:mm:ss, 24-hour
  int hh = std::stoi(t.substr(0, 2));
  if (settings_.ClockFormat() != "24 hr." && hh > 12) {
    // 13:05:09 becomes " 1:05:09"; the leading blank keeps the text eight characters wide, so it
    // fully covers the time drawn before.
    hh -= 12;
    t.replace(0, 2, hh < 10 ? " " + std::to_string(hh) : std::to_string(hh));
  }
  if (t[0] == '0') t[0] = ' ';
  return t;
}

void MenuScreen::drawTime(const Text& timeText) {
  if (settings_.ShowClock() == "No") return;
  kit_.tk.PutTextAttr(timeText, 24, 66, kit_.colours.attribute(StatusColours));
}

void MenuScreen::drawDate() {
  if (settings_.ShowClock() == "No") return;
  DateShown = formatDate();
  kit_.tk.PutTextAttr(DateShown, 24, 16, kit_.colours.attribute(StatusColours));
}

void MenuScreen::drawStatusLine() {
  if (settings_.ShowClock() == "No") return;
  toolkit::Toolkit& tk = kit_.tk;
  tk.HidePointer();
  uint8_t status = kit_.colours.attribute(StatusColours);
  tk.PutTextAttr("Date: ", 24, 10, status);
  drawDate();
  tk.PutTextAttr("Time: ", 24, 60, status);
  loop_.secondTick();
  tk.ShowPointer();
}

}  // namespace shell

/*
 * Shows a seven-line popup over the saved screen, waits for a click or a key, puts the screen back
 * and then starts the function picked. The choice travels in MouseMenuChoice: drawing the window
 * presets it to 1, a left click on a line overwrites it, and Enter leaves it alone. Escape and the
 * other two buttons end the wait with nothing run.
 */
#include "options/mouse_menu.h"
#include "blanker/blanker.h"
#include "options/macros.h"
#include "schedule/schedule.h"
#include "utilities/utilities.h"


namespace shell {

void MouseMenu::mouseMenu() {
  toolkit::Toolkit& tk = kit_.tk;
  tk.SaveWholeScreen(1);
  tk.HidePointer();
  drawWindow();
  // The window has no highlight: a screen reader follows the hidden cursor
  // to the first line, the one Enter takes.
  tk.PutCursor(10, 25);
  tk.ShowPointer();
  // The right click that opened the menu: a button still held after this
  // closes it again.
  kit_.pc.waitTicks(5);
  bool chosen = waitForChoice();
  // Must come before the chosen function: showMacros saves into the same slot 1 and would
  // otherwise keep the popup as its background.
  tk.RestoreWholeScreen(1);
  if (chosen) runChoice();
}

void MouseMenu::drawWindow() {
  toolkit::Toolkit& tk = kit_.tk;
  const ColourPair& popup = kit_.colours[PopupColours];
  tk.DrawBox(22, 9, 60, 17, "", 2, kit_.run.ExplodingWindows, popup.fg, popup.bg);
  kit_.useColours(PopupColours);
  tk.PutText("( Alt Key Mouse Menu! )", 8, 30);
  tk.PutText("( Escape to Return )", 18, 31);
  MouseMenuChoice = 1;
  for (int line = 1; line <= 7; ++line) tk.PutText(kit_.run.MouseMenuTexts[line - 1], line + 9, 25);
  tk.DrawShadow(9, 19, 23, 62);
}

bool MouseMenu::waitForChoice() {
  for (;;) {
    platform::MouseState m = loop_.keepClockRunning();
    if (m.buttons & (platform::button::Right | platform::button::Middle)) {
      kit_.pc.waitTicks(5);
      return false;
    }
    if (m.buttons & platform::button::Left) {
      const int row = m.row(), col = m.column();
      // Rows 10 to 16 give choices 1 to 7, so a click on row 12 gives 3; a left click outside them
      // is ignored and the wait goes on.
      if (row >= 10 && row <= 16 && col >= 24 && col <= 60) {
        MouseMenuChoice = row - 9;
        kit_.pc.waitTicks(5);
        return true;
      }
      continue;
    }
    Text key = kit_.pc.readKeyText();
    if (key == "\r") return true;
    if (key == "\x1B") return false;
  }
}

void MouseMenu::runChoice() {
  switch (MouseMenuChoice) {
    case 1: schedule_.showSchedule(); break;
    case 2: blanker_.blankScreenOptions(); break;
    case 3: utilities_.dateTimeEntry(); break;
    case 4: macros_.showMacros(); break;
    case 5: utilities_.showSystemStatistics(); break;
    case 6: utilities_.viewerWithPrompt(); break;
    default: kit_.tk.RestoreWholeScreen(1); break;  // Cancel
  }
}

}  // namespace shell

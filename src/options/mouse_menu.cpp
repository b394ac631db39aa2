/*
 * Shows a pop-up over the saved screen, waits for a click or key, puts the screen back and then
 * calls the chosen function. MouseMenuChoice carries the line number from the wait to the switch;
 * drawWindow resets it to 1, and that is what Enter takes.
 */
#include "options/mouse_menu.h"

#include "shell/porticor.h"

namespace shell {

void MouseMenu::mouseMenu() {
  toolkit::Toolkit& tk = app_.tk;
  tk.SaveWholeScreen(1);
  tk.HidePointer();
  drawWindow();
  tk.ShowPointer();
  // The right click that opened the menu: a button still held after this
  // closes it again.
  app_.pc.waitTicks(5);
  bool chosen = waitForChoice();
  // Restored before the function runs, so that it starts from the screen as it was before the menu
  // and can save to slot 1 itself, as showMacros does.
  tk.RestoreWholeScreen(1);
  if (chosen) runChoice();
}

void MouseMenu::drawWindow() {
  toolkit::Toolkit& tk = app_.tk;
  const ColourPair& popup = app_.colours[PopupColours];
  tk.DrawBox(22, 9, 60, 17, "", 2, app_.state.ExplodingWindows, popup.fg, popup.bg);
  app_.useColours(PopupColours);
  tk.PutText("( Alt Key Mouse Menu! )", 8, 30);
  tk.PutText("( Escape to Return )", 18, 31);
  MouseMenuChoice = 1;
  for (int line = 1; line <= 7; ++line) tk.PutText(app_.state.MouseMenuTexts[line - 1], line + 9, 25);
  tk.DrawShadow(9, 19, 23, 62);
}

bool MouseMenu::waitForChoice() {
  for (;;) {
    platform::MouseState m = app_.loop.keepClockRunning();
    if (m.buttons & (platform::button::Right | platform::button::Middle)) {
      app_.pc.waitTicks(5);
      return false;
    }
    if (m.buttons & platform::button::Left) {
      const int row = m.row(), col = m.column();
      if (row >= 10 && row <= 16 && col >= 24 && col <= 60) {
        MouseMenuChoice = row - 9;
        app_.pc.waitTicks(5);
        return true;
      }
      // A left click elsewhere is ignored, and this pass ends without reading the keyboard.
      continue;
    }
    Text key = app_.pc.readKeyText();
    if (key == "\r") return true;
    if (key == "\x1B") return false;
  }
}

void MouseMenu::runChoice() {
  switch (MouseMenuChoice) {
    case 1: app_.schedule.showSchedule(); break;
    case 2: app_.blanker.blankScreenOptions(); break;
    case 3: app_.utilities.dateTimeEntry(); break;
    case 4: app_.macros.showMacros(); break;
    case 5: app_.utilities.showSystemStatistics(); break;
    case 6: app_.utilities.viewerWithPrompt(); break;
    default: app_.tk.RestoreWholeScreen(1); break;  // Cancel
  }
}

}  // namespace shell

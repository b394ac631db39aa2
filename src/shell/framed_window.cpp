/*
 * Draws and closes the windows laid over the menu. Drawing does not save the screen: the caller
 * must have saved it in buffer 1 beforehand, since the close restores from there.
 */
#include "shell/framed_window.h"

#include "shell/porticor.h"

namespace shell {

void drawFramedWindow(Porticor& app, Colour colours, const FramedWindow& w) {
  toolkit::Toolkit& tk = app.tk;
  const ColourPair& pair = app.colours[colours];
  tk.DrawBox(w.left, w.top, w.right, w.bottom, "", 2, app.state.ExplodingWindows, pair.fg, pair.bg);
  app.useColours(colours);
  // The title and hint sit one row outside the given box: for rows 8 to 21 they go on rows 7 and
  // 22.
  tk.PutText(w.title, w.top - 1, w.titleColumn);
  tk.PutText(w.hint, w.bottom + 1, w.hintColumn);
  tk.DrawShadow(w.top, w.bottom + 2, w.left + 1, w.right + 2);
}

void closeFramedWindowOnKeyOrButton(Porticor& app) {
  app.tk.ShowPointer();
  const bool byButton = app.loop.waitForKeyOrButton();
  app.tk.RestoreWholeScreen(1);
  if (byButton) app.pc.waitTicks(5);
  app.loop.resetIdle();
  app.useColours(MenuColours);
}

}  // namespace shell

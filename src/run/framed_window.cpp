/*
 * Opens and closes the windows over the menu; between the two calls the caller prints its own
 * content.
 */
#include "run/framed_window.h"

namespace shell {

void drawFramedWindow(const WindowKit& kit, Colour colours, const FramedWindow& w) {
  toolkit::Toolkit& tk = kit.tk;
  const ColourPair& pair = kit.colours[colours];
  tk.DrawBox(w.left, w.top, w.right, w.bottom, "", 2, kit.run.ExplodingWindows, pair.fg, pair.bg);
  kit.useColours(colours);
  // The box's coordinates are its interior, so the frame lies one cell outside: with top 5, the
  // title goes on row 4.
  tk.PutText(w.title, w.top - 1, w.titleColumn);
  tk.PutText(w.hint, w.bottom + 1, w.hintColumn);
  tk.DrawShadow(w.top, w.bottom + 2, w.left + 1, w.right + 2);
}

void closeFramedWindowOnKeyOrButton(const WindowKit& kit, LoopServices& loop) {
  kit.tk.ShowPointer();
  const bool byButton = loop.waitForKeyOrButton();
  kit.tk.RestoreWholeScreen(1);
  if (byButton) kit.pc.waitTicks(5);
  loop.resetIdle();
  kit.useColours(MenuColours);
}

}  // namespace shell

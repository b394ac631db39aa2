/*
 * Shows a short message over whatever is on the screen, sized to its lines, and puts the screen
 * back once it is dismissed.
 */
#include "run/notice.h"

namespace shell {

bool showNotice(const WindowKit& kit, LoopServices& loop, const Notice& notice) {
  toolkit::Toolkit& tk = kit.tk;
  constexpr int Top = 12, Left = 19;
  // The last interior row, inclusive: three lines take rows 12 to 14.
  const int bottom = Top + static_cast<int>(notice.lines.size()) - 1;
  // Must come before the box is drawn, or the restore would bring the notice back.
  tk.SaveWholeScreen(2);
  tk.HidePointer();
  const ColourPair& message = kit.colours[MessageColours];
  tk.DrawBox(Left, Top, notice.right, bottom, "", notice.frameStyle, false, message.fg, message.bg);
  tk.DrawShadow(Top, bottom + 2, Left + 1, notice.right + 2);
  kit.useColours(notice.textColours);
  for (size_t i = 0; i < notice.lines.size(); ++i)
    tk.PutText(notice.lines[i], Top + static_cast<int>(i), Left + 1);
  tk.ShowPointer();
  const bool byButton = loop.waitForKeyOrButton();
  tk.RestoreWholeScreen(2);
  return byButton;
}

}  // namespace shell

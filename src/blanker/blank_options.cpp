// The blank-screen options window (Alt-B): a message, a program, neither,
// or cancel; a chosen blank starts at once.
#include "blanker/blanker.h"
#include "options/password_gate.h"
#include "utilities/command_addition.h"


namespace shell {

namespace {

// Draws a four-line popup over the saved screen and loops on mouse and keys until Enter, a click
// on a line or Esc settles it. The choice then goes into the shared BlankKind, after a prompt for
// the text where one is needed, and blankScreen takes over; it leaves by throwing ToMainLoop, so
// control doesn't come back here.
const Text Enter = "\r";
const Text Esc = "\x1B";
const Text UpArrow = {'\0', 0x48};
const Text DownArrow = {'\0', 0x50};
constexpr int FirstLineRow = 12;
constexpr int LinesColumn = 29;
constexpr int LastClickableColumn = 55;
constexpr int LineCount = 4;

}  // namespace

void Blanker::blankScreenOptions() {
  toolkit::Toolkit& tk = kit_.tk;
  platform::VirtualPc& pc = kit_.pc;
  ShellSettings& settings = settings_;
  Text& reply = state_.ReplyKey;
  // Asked before the screen is saved, so a refusal has nothing to restore.
  if (settings.PasswordAll() == "Yes") {
    gate_.askPassword(GatePurpose::ViewerAndOptions);
    if (!gate_.PasswordAccepted) return;
  }
  tk.SaveWholeScreen(1);
  tk.HidePointer();
  const ColourPair& popup = kit_.colours[PopupColours];
  tk.DrawBox(24, 11, 58, 16, "", 2, kit_.run.ExplodingWindows, popup.fg, popup.bg);
  kit_.useColours(PopupColours);
  tk.PutText("( Blank Screen Options! )", 10, 29);
  tk.PutText("( Escape to Return )", 17, 32);
  // The kind of param.men, not the one in force, picks the first highlight.
  int line = settings.BlankType() == "Program" ? 2 : 1;
  for (int n = 1; n <= LineCount; ++n) drawOptionLine(n, false);
  tk.DrawShadow(11, 18, 25, 60);
  drawOptionLine(line, true);
  // The reply is shared state: an Enter or Esc left from an earlier window would end the loop
  // before its first pass.
  reply.clear();
  tk.ShowPointer();

  while (reply != Enter && reply != Esc) {
    platform::MouseState m = loop_.keepClockRunning();
    if (m.buttons & (platform::button::Right | platform::button::Middle)) {
      reply = Esc;
      pc.waitTicks(5);
    } else if (m.buttons & platform::button::Left) {
      if (m.row() >= FirstLineRow && m.row() < FirstLineRow + LineCount &&
          m.column() >= LinesColumn && m.column() <= LastClickableColumn) {
        line = m.row() - FirstLineRow + 1;
        reply = Enter;
        pc.waitTicks(5);
      }
    } else {
      reply = pc.readKeyText();
      if (reply == UpArrow || reply == DownArrow) {
        const int next = reply == UpArrow ? (line == 1 ? LineCount : line - 1)
                                          : (line == LineCount ? 1 : line + 1);
        tk.HidePointer();
        drawOptionLine(line, false);
        drawOptionLine(next, true);
        tk.ShowPointer();
        line = next;
      }
    }
  }
  // Restored before the reply is looked at, so Esc and a choice both give the old screen back, and
  // the prompts open over it.
  tk.RestoreWholeScreen(1);
  loop_.resetIdle();
  if (reply == Esc) return;

  Text value;
  switch (line) {
    case 1:
      value = settings.BlankMessage();
      // A true result abandons the choice, with the setting and BlankKind still unchanged.
      if (addition_.promptBox("Blank Message: ", value, 50)) return;
      settings.BlankMessage() = toolkit::TrimRight(value);
      state_.BlankKind = "Message";
      // No break is needed after this call or those below, as blankScreen ends in a throw.
      blankScreen();
    case 2:
      // A locked session runs the program the menu's author saved, and
      // asks for none: the prompt would run whatever the user typed.
      if (!kit_.run.Kiosk) {
        value = settings.BlankProgram();
        if (addition_.promptBox("Blank Program: ", value, 30)) return;
        settings.BlankProgram() = value;
      }
      state_.BlankKind = "Program";
      blankScreen();
    case 3:
      state_.BlankKind = "None";
      blankScreen();
    default:
      return;  // Cancel
  }
}

void Blanker::drawOptionLine(int line, bool highlighted) {
  const uint8_t attribute = kit_.colours.attribute(highlighted ? PopupHighlightColours : PopupColours);
  kit_.tk.PutTextAttr(BlankOptionTexts[line - 1], FirstLineRow + line - 1, LinesColumn, attribute);
}

}  // namespace shell

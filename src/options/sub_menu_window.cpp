#include "options/sub_menu_window.h"

#include "options/password_gate.h"
#include "options/text_cursor.h"
#include "run/framed_window.h"
#include "run/control_flow.h"
#include "utilities/command_addition.h"

namespace shell {

namespace {
const Text kEsc = "\x1B", kEnter = "\r";

// The title's hot letter: its first character, or the second after a "+".
size_t hotLetterAt(const Text& title) { return !title.empty() && title[0] == '+' ? 1 : 0; }

// Part of a title, empty past its end.
Text part(const Text& title, size_t from, size_t count = Text::npos) {
  // substr throws when the start lies beyond the end, as position 1 of an empty title does.
  return from < title.size() ? title.substr(from, count) : Text();
}

bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Letters match in either case; digits and punctuation only themselves.
bool sameHotLetter(unsigned char key, unsigned char hot) {
  if (key == hot) return true;
  // Setting bit 0x20 folds the case: "G" (0x47) and "g" (0x67) both give 0x67. Without the letter
  // tests "@" (0x40) would match a backquote (0x60).
  return isLetter(key) && isLetter(hot) && (key | 0x20) == (hot | 0x20);
}
}  // namespace

const SubMenuEntry& SubMenuWindow::entry(int i) const {
  return menus_.SubMenuTable[loop_.ChosenOption][i];
}

void SubMenuWindow::reenter() { subMenuWindow(loop_.ChosenOption); }

void SubMenuWindow::subMenuWindow(int option) {
  LoopServices& loop = loop_;
  toolkit::Toolkit& tk = kit_.tk;
  loop.ChosenOption = option;
  if (loop.LastMouse.buttons != 0) kit_.pc.waitTicks(5);
  addition_.AdditionCancelled = false;
  const Text& optionTitle = menus_.MenuTable[option].Title;
  // "-+": the sub-menu itself is protected by the option's password.
  if (!loop.FromSubMenu && optionTitle.size() >= 2 && optionTitle[1] == '+')
    gate_.askPassword(GatePurpose::Launch);
  tk.HidePointer();
  hideTextCursor(kit_.pc.video());
  if (!loop.FromSubMenu) drawWindow();

  Text reply;
  int matched = 0;
  tk.ShowPointer();
  while (reply != kEnter && reply != kEsc && matched == 0) {
    // The hidden cursor on the highlighted line, for screen readers.
    tk.PutCursor(SubMenuHighlight + 7, 29);
    reply = waitForReply();
    if (reply.size() == 2 && reply[0] == '\0') {
      const uint8_t scan = static_cast<uint8_t>(reply[1]);
      if (scan == platform::scan::Up) {
        moveHighlight(-1);
      } else if (scan == platform::scan::Down) {
        moveHighlight(+1);
      } else {
        // A macro answers the window: its first key is the reply, the rest
        // stays in the buffer for whoever reads next.
        addition_.macroPlayback(scan - 58, PlaybackMode::Normal);
        if (addition_.MacroTyped) reply = kit_.pc.readKeyText();
      }
    }
    matched = hotLetterMatch(reply);
  }

  if (reply == kEsc) close();
  loop.ChosenSubOption = matched != 0 ? matched : SubMenuHighlight;
  loop.SubRecordNumber = entry(loop.ChosenSubOption).RecordNumber;
  if (loop.SubRecordNumber == 0) close();
  loop.FromSubMenu = true;
  // The window stays on the screen while the choice is launched.
  const Text& title = entry(loop.ChosenSubOption).Title;
  if ((!title.empty() && title[0] == '+') || settings_.PasswordAll() == "Yes")
    gate_.askPassword(GatePurpose::Launch);
}

void SubMenuWindow::drawWindow() {
  toolkit::Toolkit& tk = kit_.tk;
  SubMenuHighlight = 1;
  kit_.tk.PutTextAttr(entry(1).Description, 23, 15, kit_.colours.attribute(MenuColours));
  kit_.useColours(PopupColours);
  tk.SaveWholeScreen(1);
  drawFramedWindow(kit_, PopupColours, {27, 7, 56, 13, "( Options! )", 36, "( Escape to Return )", 32});
  SubMenuShown = 0;
  for (int i = 1; i <= 5 && !entry(i).Title.empty(); ++i) {
    drawLine(i, i == 1);
    SubMenuShown = i;
  }
}

void SubMenuWindow::drawLine(int i, bool highlighted) {
  toolkit::Toolkit& tk = kit_.tk;
  const Text& title = entry(i).Title;
  const int row = i + 7, col = 29;
  if (highlighted) {
    tk.PutTextAttr(title, row, col, kit_.colours.attribute(PopupHighlightColours));
    return;
  }
  const uint8_t item = kit_.colours.attribute(PopupItemColours);
  const size_t hot = hotLetterAt(title);
  tk.PutTextAttr(part(title, 0, hot), row, col, item);
  tk.PutTextAttr(part(title, hot, 1), row, col + static_cast<int>(hot), kit_.colours.attribute(PopupColours));
  tk.PutTextAttr(part(title, hot + 1), row, col + static_cast<int>(hot) + 1, item);
}

// Makes sub-option i the highlighted one, with its description on the
// menu screen's description line.
void SubMenuWindow::highlight(int i) {
  SubMenuHighlight = i;
  drawLine(i, true);
  kit_.tk.PutTextAttr(entry(i).Description, 23, 15, kit_.colours.attribute(MenuColours));
}

Text SubMenuWindow::waitForReply() {
  for (;;) {
    platform::MouseState m = loop_.keepClockRunning();
    Text reply = kit_.pc.readKeyText();
    if (m.buttons & (platform::button::Right | platform::button::Middle)) {
      kit_.pc.waitTicks(5);
      return kEsc;
    }
    if ((m.buttons & platform::button::Left) && clickTest(m)) return kEnter;
    if (!reply.empty()) return reply;
  }
}

bool SubMenuWindow::clickTest(const platform::MouseState& m) {
  const int row = m.row(), col = m.column();
  if (row < 8 || row > 12 || col < 29 || col > 54 || row - 7 > SubMenuShown) return false;
  loop_.resetIdle();
  kit_.tk.HidePointer();
  drawLine(SubMenuHighlight, false);
  highlight(row - 7);
  kit_.tk.ShowPointer();
  return true;
}

void SubMenuWindow::moveHighlight(int step) {
  loop_.resetIdle();
  if (entry(SubMenuHighlight).Title.empty()) return;
  kit_.tk.HidePointer();
  drawLine(SubMenuHighlight, false);
  int n = SubMenuHighlight;
  do {
    n += step;
    if (n == 0) n = 5;
    if (n == 6) n = 1;
  } while (entry(n).Title.empty());
  highlight(n);
  kit_.tk.ShowPointer();
}

int SubMenuWindow::hotLetterMatch(const Text& reply) const {
  if (reply.empty()) return 0;
  const unsigned char key = static_cast<unsigned char>(reply[0]);
  // Enter, Esc, the space and the zero byte that leads a two-byte key lie outside this range, so
  // they never pick a line.
  if (key < 33 || key > 122) return 0;
  for (int i = 1; i <= SubMenuShown; ++i) {
    const Text& title = entry(i).Title;
    const size_t hot = hotLetterAt(title);
    if (hot < title.size() && sameHotLetter(key, static_cast<unsigned char>(title[hot]))) return i;
  }
  return 0;
}

// Esc, or Enter on a slot without a sub-option: the window goes, nothing
// is launched.
void SubMenuWindow::close() {
  kit_.tk.RestoreWholeScreen(1);
  loop_.ChosenOption = 0;
  throw ToMainLoop{};
}

}  // namespace shell

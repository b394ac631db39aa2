/*
 * Polls the clock, the pointer and the keyboard, and turns one key or click at a time into a
 * handler call. Clicks on an option become the character that would choose it, so both take the
 * same path through the dispatch to the launch. The same polling also runs while help waits for an
 * answer, which keeps the idle count, the schedule and the blanker going there. Handlers either
 * return, and the loop is started again from its top, or throw ToMainLoop or ToSubMenu to leave
 * from deeper down.
 */
#include "shell/main_loop.h"

#include "blanker/blanker.h"
#include "options/macros.h"
#include "options/mouse_menu.h"
#include "options/password_gate.h"
#include "options/sub_menu_window.h"
#include "schedule/schedule.h"
#include "run/control_flow.h"
#include "shell/launch.h"
#include "shell/menu_files.h"
#include "shell/menu_screen.h"
#include "utilities/command_addition.h"
#include "utilities/utilities.h"

namespace shell {

using platform::MouseState;

namespace {
// The longest the idle menu sleeps without the clock, so that a clock set
// meanwhile is caught up with; a tick further from the last one than that
// is a clock that was set, and counts as one second.
constexpr int kLongestQuietSeconds = 3600;
// Added before the remainder is taken, so that a tick across midnight counts forward.
constexpr int kSecondsPerDay = 86'400;
constexpr int64_t kMicrosPerSecond = 1'000'000;
}  // namespace

// Handles one key or click and returns; the choice left by the one before is cleared first.
void MainLoop::mainLoop() {
  toolkit::Toolkit& tk = kit_.tk;
  platform::VirtualPc& pc = kit_.pc;
  // Top of the loop: every handler continues here.
  pc.video().setCursorShape({static_cast<uint8_t>(pc.video().cursorShape().start | 0x20),
                             pc.video().cursorShape().end});
  kit_.useColours(MenuColours);
  tk.HidePointer();
  parts_.screen.drawDescriptionLine();
  tk.ShowPointer();
  ChosenOption = 0;
  FromSubMenu = false;
  PendingKey.clear();
  PickedByClick = false;
  parts_.screen.cursorToHighlight();
  // Time spent in a handler's window is not idle time.
  LastTickSecond = currentSecond();
  // A button still down from the last handler gets time to be released, or the same press would be
  // read as a new choice.
  if (tk.ReadPointer().buttons != 0) pc.waitTicks(5);

  for (;;) {
    MouseState m = keepClockRunning();
    run_.finishStartUp();
    if (m.buttons & platform::button::Right) {
      parts_.mouseMenu.mouseMenu();
      return;
    }
    if (m.buttons & platform::button::Left) {
      if (m.row() == 24) {
        parts_.utilities.dateTimeEntry();
        return;
      }
      int option = hitTest(m);
      // A click beside the options is ignored and polling goes on, where an unknown key brings up
      // the help.
      if (option == 0) continue;
      PickedByClick = true;
      // Option 8 becomes '8' and option 9 becomes 'A', the keys dispatchCharacter maps back to the
      // same numbers.
      PendingKey = Text(1, static_cast<char>(option <= 8 ? '0' + option : 'A' + option - 9));
    } else {
      PendingKey = pc.readKeyText();
    }
    if (PendingKey.empty()) continue;
    // A key without a character arrives as two bytes, a zero and then its scan code.
    if (PendingKey.size() == 2 && PendingKey[0] == '\0')
      dispatchExtended(static_cast<uint8_t>(PendingKey[1]));
    else
      dispatchCharacter(PendingKey[0]);
    return;
  }
}

int MainLoop::currentSecond() const { return static_cast<int>(kit_.pc.now().microsOfDay / kMicrosPerSecond); }

void MainLoop::resetIdle() {
  IdleSeconds = 0;
  LastTickSecond = currentSecond();
}

// One poll. The time text changes once a second, so comparing it with the last one runs secondTick
// once for each new second seen, however often this is called. A pointer that moved to another
// cell ends the idle time.
MouseState MainLoop::keepClockRunning() {
  if (toolkit::DosTimeText(kit_.pc) != LastTimeShown) secondTick();
  MouseState m = kit_.tk.ReadPointer();
  if (m.column() != LastMouse.column() || m.row() != LastMouse.row()) resetIdle();
  LastMouse = m;
  if (settings_.ShowClock() == "No") {
    const int64_t next = nextWorkingTick();
    // With no clock to draw, the wait for input may last until the next tick that has work.
    if (next >= 0) kit_.pc.quietUntil(next);
  }
  return m;
}

int64_t MainLoop::nextWorkingTick() const {
  // Until the schedule is loaded each tick tries to load it, so none may be slept through.
  if (!parts_.schedule.ScheduleLoaded || LastTickSecond < 0) return -1;
  const int64_t tick = LastTickSecond * kMicrosPerSecond;
  int64_t next = kit_.pc.now().microsOfDay + kLongestQuietSeconds * kMicrosPerSecond;
  // With the last tick at second 1000, a delay of 300 and 100 idle seconds, the blanker is due at
  // second 1200. At least one second is added, so a delay already over does not give a time in the
  // past of that tick.
  if (settings_.BlankEnabled() != "No")
    next = std::min(next, tick + std::max(1, kit_.run.BlankDelaySeconds - IdleSeconds) * kMicrosPerSecond);
  const int64_t due = parts_.schedule.nextDueCheck();
  if (due >= 0) next = std::min(next, due);
  return next;
}

// True for a button, false for a key, which is used up here. Callers pause after a button so that
// its press does not reach the menu as well.
bool MainLoop::waitForKeyOrButton() {
  for (;;) {
    MouseState m = keepClockRunning();
    if (m.buttons != 0) return true;
    if (!kit_.pc.readKeyText().empty()) return false;
  }
}

void MainLoop::redrawMenu() {
  parts_.screen.drawMenuScreen(false);
  kit_.tk.ShowPointer();  // the drawing hides it and leaves the showing to its caller
  if (parts_.menus.SubMenuDue) parts_.menus.loadSubMenuTable();
}

void MainLoop::redrawStatusLine() { parts_.screen.drawStatusLine(); }

Text MainLoop::dateText() { return parts_.screen.formatDate(); }

// Options stand on the odd rows 7 to 21 in two columns of eight. Row 9, column 50 gives (9 - 7) /
// 2 + 9 = 10; gaps, even rows and places beyond the menu's last option give 0.
int MainLoop::hitTest(const MouseState& m) const {
  int row = m.row(), col = m.column();
  if (row < 7 || row > 21 || row % 2 == 0) return 0;
  int option = 0;
  if (col >= 13 && col <= 42) option = (row - 7) / 2 + 1;
  else if (col >= 45 && col <= 72) option = (row - 7) / 2 + 9;
  return option > parts_.menus.OptionCount ? 0 : option;
}

void MainLoop::dispatchExtended(uint8_t scanCode) {
  switch (scanCode) {
    case 0x1E: parts_.schedule.showSchedule(); return;
    case 0x1F: parts_.utilities.showSystemStatistics(); return;
    case 0x2F: parts_.utilities.viewerWithPrompt(); return;
    case 0x30: parts_.blanker.blankScreenOptions(); return;
    case 0x32: parts_.macros.showMacros(); return;
    case 0x20: parts_.utilities.dateTimeEntry(); return;
    case 0x48: parts_.screen.moveHighlight(Direction::Up); return;
    case 0x50: parts_.screen.moveHighlight(Direction::Down); return;
    // With two columns, left and right both mean the other one.
    case 0x4B:
    case 0x4D: parts_.screen.moveHighlight(Direction::Across); return;
    default: break;
  }
  // F1 to F10 have the scan codes 59 to 68, so subtracting 58 gives the macro numbers 1 to 10.
  if (scanCode >= 0x3B && scanCode <= 0x44) {
    parts_.addition.macroPlayback(scanCode - 58, PlaybackMode::MainLoop);
    return;
  }
  invalidKeyHelp();
}

// Maps a character to an option number: '1' to '8' give 1 to 8, 'a' (97 - 88) and 'A' (65 - 56)
// both give 9, and Enter takes the highlighted option. Other keys leave 0, and a letter past the
// menu's end gives too high a number; both fail the range test and show the help.
void MainLoop::dispatchCharacter(char key) {
  int n = 0;
  unsigned char k = static_cast<unsigned char>(key);
  if (k >= 47 && k <= 56) n = k == '/' ? 0 : k - '0';
  else if (k >= 'a' && k <= 'z') n = k - 88;
  else if (k >= 'A' && k <= 'Z') n = k - 56;
  else if (k == '\r') n = parts_.screen.HighlightedOption;
  if (n >= 1 && n <= parts_.menus.OptionCount) {
    ChosenOption = n;
    launchOption(n);
  } else {
    invalidKeyHelp();
  }
}

void MainLoop::launchOption(int n) {
  resetIdle();
  const Text& title = parts_.menus.MenuTable[n].Title;
  // A place without a title is not an option, even when its number is in range.
  if (title.empty() || static_cast<unsigned char>(title[0]) <= ' ') {
    invalidKeyHelp();
    return;
  }
  if (title[0] == '-') {
    parts_.subMenu.subMenuWindow(n);  // returns with a sub-option chosen
  } else if (title[0] == '+' || settings_.PasswordAll() == "Yes") {
    parts_.gate.askPassword(GatePurpose::Launch);
  }
  launchChosenRecord();
}

void MainLoop::launchChosenRecord() {
  MenuRecord record = FromSubMenu ? parts_.menus.readSubMenuRecord(SubRecordNumber)
                                  : parts_.menus.readMenuRecord(ChosenOption);
  // optionNotStarted does not return, so the lines below see only a record that was read.
  if (record.readError) {
    const Text& file = FromSubMenu ? parts_.menus.SubMenuFileName : parts_.menus.MenuFileName;
    parts_.launcher.optionNotStarted(file + " cannot be read: " + dosErrorText(record.readError) + ".");
  }
  Text line1 = record.command(1);
  // switchMenu leaves by throwing ToMainLoop, so a '#' line is never passed on to the launch.
  if (line1[0] == '#') parts_.menus.switchMenu(line1);
  // A '%' line names a file to view; the run goes on and no batch file is written.
  if (line1[0] == '%') {
    parts_.utilities.viewFile(line1.substr(1));
    if (FromSubMenu) throw ToSubMenu{};
    return;
  }
  parts_.launcher.launchChoice(record);
}

void MainLoop::secondTick() {
  platform::VirtualPc& pc = kit_.pc;
  pc.video().setCursorShape({static_cast<uint8_t>(pc.video().cursorShape().start | 0x20),
                             pc.video().cursorShape().end});
  // Every second since the last tick counts: the idle menu may have slept
  // through many, or woken late.
  const int second = currentSecond();
  // Kept before LastTickSecond moves on, because the due check needs to know how far back to look.
  const int previousSecond = LastTickSecond;
  // From 86399 to second 1 this gives (1 - 86399 + 86400) % 86400 = 2. A clock set back by 10
  // seconds gives 86390, beyond the longest sleep, and so counts as one.
  const int passed = previousSecond < 0 ? 1 : (second - previousSecond + kSecondsPerDay) % kSecondsPerDay;
  IdleSeconds += passed >= 1 && passed <= kLongestQuietSeconds + 1 ? passed : 1;
  LastTickSecond = second;
  Text timeText = parts_.screen.formatTime();
  if (settings_.ShowClock() != "No") parts_.screen.drawTime(timeText);
  if (!parts_.schedule.ScheduleLoaded) parts_.schedule.loadSchedule();
  if (settings_.ShowClock() != "No" && parts_.screen.formatDate() != parts_.screen.DateShown)
    parts_.screen.drawDate();
  const platform::BiosDataArea& bda = pc.bda();
  // Equal head and tail mean an empty keyboard buffer. The check types a macro, so it runs only
  // when no keys are waiting that the macro would follow.
  if (parts_.schedule.ScheduleLoaded &&
      (bda.word(platform::bda::BufferHead) & 0xFF) == (bda.word(platform::bda::BufferTail) & 0xFF))
    parts_.schedule.checkSchedule(previousSecond);
  if (IdleSeconds >= kit_.run.BlankDelaySeconds && settings_.BlankEnabled() != "No")
    parts_.blanker.blankScreen();
  // Read again after the work above, which may have taken long, so that the next poll compares
  // with the present time.
  LastTimeShown = toolkit::DosTimeText(pc);
  if (IdleSeconds > 20000) IdleSeconds = 1;
  kit_.useColours(MenuColours);
}

void MainLoop::invalidKeyHelp() {
  toolkit::Toolkit& tk = kit_.tk;
  tk.SaveWholeScreen(1);
  tk.HidePointer();
  const ColourPair& help = kit_.colours[HelpColours];
  tk.DrawBox(15, 9, 66, 21, "", 2, kit_.run.ExplodingWindows, help.fg, help.bg);
  kit_.useColours(HelpColours);
  tk.PutText("( Invalid Key!  These are the valid keys: )", 8, 20);
  tk.PutText("( Escape to Return )", 22, 32);
  kit_.useColours(HelpTextColours);
  static const struct { int row, col; const char* text; } kLines[] = {
      {10, 19, "1-8,A-H: runs menu option, if one is listed"},
      {11, 28, "next to it on the screen"},
      {12, 19, "F1-F10: loads 'macro' string assigned to the"},
      {13, 27, "key (if any)"},
      {15, 19, "Alt-A: shows AUTO EXECUTE schedule"},
      {16, 19, "Alt-B: blanks screen immediately"},
      {17, 19, "Alt-D: enters new date and time"},
      {18, 19, "Alt-M: shows macro settings"},
      {19, 19, "Alt-S: shows system statistics"},
      {20, 19, "Alt-V: views a file"},
  };
  for (const auto& l : kLines) tk.PutText(l.text, l.row, l.col);
  tk.DrawShadow(9, 23, 16, 68);
  tk.ShowPointer();
  // The help gets the whole blank delay, counted from when it appears.
  resetIdle();
  bool byButton = waitForKeyOrButton();
  tk.RestoreWholeScreen(1);
  if (byButton) kit_.pc.waitTicks(5);
}

// Puts back the screen under a dialog, then decides by the state left behind whether the caller
// goes on. Returning lets the interrupted step continue; throwing drops it and goes to the
// sub-menu window or the main loop, whichever the option was chosen from.
void MainLoop::returnToMenu() {
  kit_.tk.RestoreWholeScreen(FromSubMenu ? 2 : 1);
  parts_.addition.AdditionCounter = 0;
  PendingKey.clear();
  // psw.men is read in one go by the gate, so no password file is open here.
  PasswordGate& gate = parts_.gate;
  // A gate opened for something other than a launch has no launch to drop, so its purpose goes
  // back to the default and the caller carries on.
  if (gate.Purpose != GatePurpose::Launch) {
    gate.Purpose = GatePurpose::Launch;
    return;
  }
  if (parts_.addition.AdditionCancelled) {
    parts_.addition.AdditionCancelled = false;
    if (FromSubMenu) throw ToSubMenu{};
    throw ToMainLoop{};
  }
  if (gate.PasswordAccepted) {
    // Cleared on use, so that one accepted password lets one return through.
    gate.PasswordAccepted = 0;
    return;
  }
  if (FromSubMenu) throw ToSubMenu{};
  throw ToMainLoop{};
}

}  // namespace shell

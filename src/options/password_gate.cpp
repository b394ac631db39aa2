#include "options/password_gate.h"

#include <cmath>

#include "options/text_cursor.h"
#include "formats/numeric_items.h"
#include "run/system_log.h"
#include "utilities/command_addition.h"

namespace shell {

namespace {
constexpr size_t kLongestEntry = 26;
constexpr int kEntryRow = 13, kEntryColumn = 38;
const Text kEsc = "\x1B", kEnter = "\r";
constexpr double TicksPerSecond = 1193180.0 / 65536.0;
constexpr int kDeniedTicks = 12;  // how long "Access Denied." shows at the least

// psw.men shares its scramble with the authoring tool that writes it.
constexpr long kScrambleMultiplier = 7;
constexpr long kScrambleAddend = 31;
}  // namespace

Text unscramblePassword(const std::string& pswMen) {
  Text password;
  for (long n : readNumericItems(pswMen)) {
    if (n <= 0) continue;
    password += static_cast<char>(((n - kScrambleAddend) / kScrambleMultiplier) & 0xFF);
  }
  return password;
}

void PasswordGate::askPassword(GatePurpose purpose) {
  LoopServices& loop = loop_;
  Purpose = purpose;
  if (loop.LastMouse.buttons != 0) kit_.pc.waitTicks(5);
  kit_.tk.HidePointer();
  PasswordAccepted = 0;
  kit_.tk.SaveWholeScreen(loop.FromSubMenu ? 2 : 1);
  drawWindow();
  readEntry();
  hideTextCursor(kit_.pc.video());
  if (EnteredPassword.find(kEsc) == Text::npos) {
    Text gate;
    const std::optional<Text> expected = passwordThatApplies(gate);
    ExpectedPassword = expected.value_or(Text());
    // Without a password anywhere there is nothing to check; a password
    // file that cannot be read lets no entry through.
    const bool open = expected && ExpectedPassword.empty();
    if (kit_.run.Kiosk && !open) awaitTurn(gate);
    if (open || (expected && EnteredPassword == ExpectedPassword)) {
      PasswordAccepted = 1;
      if (kit_.run.Kiosk && !open) refusals_.accepted(gate);
    } else {
      denyAccess(gate);
    }
  }
  // What was typed is of no use once compared; keep it no longer.
  EnteredPassword.clear();
  loop.returnToMenu();
}

void PasswordGate::drawWindow() {
  toolkit::Toolkit& tk = kit_.tk;
  const ColourPair& message = kit_.colours[MessageColours];
  tk.DrawBox(21, 12, 63, 14, "", 2, kit_.run.ExplodingWindows, message.fg, message.bg);
  kit_.useColours(MessageColours);
  tk.PutText("( Password Time! )", 11, 34);
  tk.PutText("Enter Password:", 13, 22);
  tk.PutText("( Escape to Return )", 15, 32);
  tk.DrawShadow(12, 16, 22, 65);
}

// Stars for the characters typed. The wait runs no tick: while the gate is
// open the clock stands still and neither a blank nor a scheduled operation
// can start.
void PasswordGate::readEntry() {
  toolkit::Toolkit& tk = kit_.tk;
  platform::VideoMemory& video = kit_.pc.video();
  kit_.useColours(MessageTextColours);
  tk.ShowPointer();
  showTextCursor(video, kit_.run.StartCursorShape);
  video.setCursorPosition(kEntryRow - 1, kEntryColumn - 1);
  EnteredPassword.clear();
  Text key;
  while (key != kEnter && key != kEsc && EnteredPassword.size() < kLongestEntry) {
    showTextCursor(video, kit_.run.StartCursorShape);
    key = waitForKey();
    const int row = video.cursorRow() + 1, col = video.cursorCol() + 1;
    const unsigned char c = static_cast<unsigned char>(key[0]);
    if (key.size() == 2 && c == 0) {
      // F1-F10 type their macro; the next passes read it as typed keys.
      addition_.macroPlayback(static_cast<unsigned char>(key[1]) - 58, PlaybackMode::Normal);
    } else if (c == 8) {
      if (EnteredPassword.empty()) continue;
      EnteredPassword.pop_back();
      tk.PutText(" ", row, col - 1);
      video.setCursorPosition(row - 1, col - 2);
    } else if (c >= 32) {
      tk.PutText("*", row, col);
      video.setCursorPosition(row - 1, col);
      EnteredPassword += key[0];
    } else if (key == kEsc) {
      EnteredPassword += key[0];
    }
  }
}

Text PasswordGate::waitForKey() {
  for (;;) {
    Text key = kit_.pc.readKeyText();
    platform::MouseState m = kit_.tk.ReadPointer();
    loop_.LastMouse = m;
    if (m.buttons & (platform::button::Right | platform::button::Middle)) {
      kit_.pc.waitTicks(5);
      return kEsc;
    }
    if (m.buttons & platform::button::Left) return kEnter;
    if (!key.empty()) return key;
  }
}

// The sub-option's own password, else the option's own, else the general
// one; outside a launch always the general one. The gate is where it is
// stored: the sub-option's record in the sub-menu file, the option's in the
// menu file, or psw.men.
std::optional<Text> PasswordGate::passwordThatApplies(Text& gate) const {
  const LoopServices& loop = loop_;
  if (Purpose == GatePurpose::Launch) {
    const Text& own = loop.FromSubMenu
                          ? menus_.SubMenuTable[loop.ChosenOption][loop.ChosenSubOption].Password
                          : menus_.MenuTable[loop.ChosenOption].Password;
    gate = loop.FromSubMenu ? settings_.MenuName() + ".MN2 record " + std::to_string(loop.SubRecordNumber)
                            : settings_.MenuName() + ".MNU option " + std::to_string(loop.ChosenOption);
    if (!own.empty()) return own;
  }
  gate = "psw.men";
  // Read afresh at every call, so a changed file takes effect at once.
  platform::Dos& dos = kit_.pc.dos();
  std::string contents;
  const platform::FileRead read = dos.readIfExists("psw.men", contents);
  if (read == platform::FileRead::Missing) return Text();
  if (read == platform::FileRead::Unreadable) return std::nullopt;
  return unscramblePassword(contents);
}

void PasswordGate::denyAccess(const Text& gate) {
  kit_.tk.HidePointer();
  kit_.tk.PutText("Access Denied.", 14, 35);
  kit_.pc.waitTicks(kDeniedTicks);
  if (kit_.run.SystemLog) logRefusedPassword(kit_.pc, settings_.MenuName(), gateName());
  if (kit_.run.Kiosk) {
    if (refusals_.countLost() && kit_.run.SystemLog) logRefusalCountLost(kit_.pc, settings_.MenuName());
    waitDroppingKeys(refusals_.shutFor(gate));
  }
  PasswordAccepted = 0;
  kit_.tk.ShowPointer();
}

// Each gate counts its refusals in a row (refusal_count.h). From the third
// on, each keeps "Access Denied." on the screen for 1 s more, then 2, 4, 8,
// 16 and 30 s from then on, and no session compares a try at that gate
// before the wait is over. Keys typed meanwhile are dropped, so that no
// guess waits in the buffer for the next try.
void PasswordGate::awaitTurn(const Text& gate) {
  const auto shown = static_cast<int64_t>(kDeniedTicks / TicksPerSecond * 1e6);
  while (const int64_t wait = refusals_.takeTurn(gate, shown)) waitDroppingKeys(wait);
}

void PasswordGate::waitDroppingKeys(int64_t micros) {
  if (micros <= 0) return;
  kit_.pc.waitTicks(static_cast<int>(std::ceil(micros / 1e6 * TicksPerSecond)));
  while (!kit_.pc.readKeyText().empty()) {
  }
}

Text PasswordGate::gateName() const {
  const LoopServices& loop = loop_;
  switch (Purpose) {
    case GatePurpose::ViewerAndOptions: return "viewer or blank options";
    case GatePurpose::BlankEnd: return "end of blank";
    case GatePurpose::Launch: break;
  }
  return "option \"" + (loop.FromSubMenu ? menus_.SubMenuTable[loop.ChosenOption][loop.ChosenSubOption].Title
                                         : menus_.MenuTable[loop.ChosenOption].Title) + "\"";
}

}  // namespace shell

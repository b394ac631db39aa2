#pragma once
// The password gate: a small window that reads a password as stars and
// compares it with the sub-option's, the option's or the general password.
#include <optional>
#include <string>

#include "formats/menu_records.h"
#include "formats/settings.h"
#include "options/refusal_count.h"
#include "run/loop_services.h"
#include "run/window_kit.h"

namespace shell {

class CommandAddition;
using Text = std::string;

enum class GatePurpose { Launch, ViewerAndOptions, BlankEnd };

class PasswordGate {
 public:
  PasswordGate(const WindowKit& kit, LoopServices& loop, ShellSettings& settings, const MenuTables& menus,
               CommandAddition& addition)
      : kit_(kit), loop_(loop), settings_(settings), menus_(menus), addition_(addition), refusals_(kit.pc) {}
  // Launch mode returns only when accepted; the other modes always return,
  // with PasswordAccepted telling the result.
  void askPassword(GatePurpose purpose);

  GatePurpose Purpose = GatePurpose::Launch;
  int PasswordAccepted = 0;
  Text EnteredPassword;  // at most 26 characters, an Esc among them when given up
  Text ExpectedPassword;

 private:
  void drawWindow();
  void readEntry();
  Text waitForKey();
  // Nothing when psw.men exists but cannot be read; `gate` tells where
  // the password is kept, which names the gate's count of refusals.
  std::optional<Text> passwordThatApplies(Text& gate) const;
  void denyAccess(const Text& gate);
  // In a locked session, before a try is compared: its turn at the gate.
  void awaitTurn(const Text& gate);
  void waitDroppingKeys(int64_t micros);
  // Which gate refused, for the system log.
  Text gateName() const;
  WindowKit kit_;
  LoopServices& loop_;
  ShellSettings& settings_;
  const MenuTables& menus_;
  CommandAddition& addition_;
  RefusalCount refusals_;
};

// The general password of psw.men: one integer per character, each the
// character code times 7 plus 31; values of 0 or less are skipped.
Text unscramblePassword(const std::string& pswMen);

}  // namespace shell

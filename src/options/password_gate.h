#pragma once
// The password gate: a small window that reads a password as stars and
// compares it with the sub-option's, the option's or the general password.
#include <optional>
#include <string>

namespace shell {

class Porticor;
using Text = std::string;

enum class GatePurpose { Launch, ViewerAndOptions, BlankEnd };

class PasswordGate {
 public:
  explicit PasswordGate(Porticor& app) : app_(app) {}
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
  // Nothing when psw.men exists but cannot be read.
  std::optional<Text> passwordThatApplies() const;
  void denyAccess();
  void slowDownGuessing();
  // Which gate refused, for the system log.
  Text gateName() const;
  Porticor& app_;
};

// The count of refused passwords in a row of a locked session.
inline const char* const RefusalsFile = "refused.men";

// The general password of psw.men: one integer per character, each the
// character code times 7 plus 31; values of 0 or less are skipped.
Text unscramblePassword(const std::string& pswMen);

}  // namespace shell

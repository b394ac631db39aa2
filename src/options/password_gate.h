#pragma once
// The password gate.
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
  bool GateOpen = false;  // a gate call is in progress (for returnToMenu)

 private:
  Porticor& app_;
};

}  // namespace shell

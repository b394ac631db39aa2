#include "options/password_gate.h"

#include "shell/porticor.h"

namespace shell {

void PasswordGate::askPassword(GatePurpose purpose) {
  Purpose = purpose;
  PasswordAccepted = 1;
}

}  // namespace shell

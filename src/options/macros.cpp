#include "options/macros.h"

#include "shell/porticor.h"

namespace shell {

void Macros::loadMacros() {}

void Macros::showMacros() {}

}  // namespace shell

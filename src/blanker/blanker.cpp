#include "blanker/blanker.h"

#include "shell/porticor.h"

namespace shell {

void Blanker::blankScreen() { throw ToMainLoop{}; }

void Blanker::blankScreenOptions() {}

}  // namespace shell

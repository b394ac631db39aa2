#pragma once
// One run of the shell.
#include "platform/virtual_pc.h"

namespace shell {
}  // namespace shell

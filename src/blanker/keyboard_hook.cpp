#include "blanker/keyboard_hook.h"

#include "shell/porticor.h"

namespace shell {

void KeyboardHook::installKeyboardHook() {}

bool KeyboardHook::removeKeyboardHook() { return true; }

}  // namespace shell

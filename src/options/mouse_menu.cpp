#include "options/mouse_menu.h"

#include "shell/porticor.h"

namespace shell {

void MouseMenu::mouseMenu() {}

}  // namespace shell

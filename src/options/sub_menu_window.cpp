#include "options/sub_menu_window.h"

#include "shell/porticor.h"

namespace shell {

void SubMenuWindow::subMenuWindow(int) { throw ToMainLoop{}; }

void SubMenuWindow::reenter() { throw ToMainLoop{}; }

}  // namespace shell

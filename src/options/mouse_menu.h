#pragma once
// The right-click menu of the Alt-key functions: seven fixed lines, no
// highlight, driven by the mouse (Enter takes the first line).
namespace shell {

class Porticor;

class MouseMenu {
 public:
  explicit MouseMenu(Porticor& app) : app_(app) {}
  // Ends at the top of the main loop, after the chosen function.
  void mouseMenu();

  int MouseMenuChoice = 1;

 private:
  void drawWindow();
  // True when a line was chosen, false for Esc or a right click.
  bool waitForChoice();
  void runChoice();
  Porticor& app_;
};

}  // namespace shell

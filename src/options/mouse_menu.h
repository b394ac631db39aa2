#pragma once
// The right-click menu of the Alt-key functions.
namespace shell {

class Porticor;

class MouseMenu {
 public:
  explicit MouseMenu(Porticor& app) : app_(app) {}
  void mouseMenu();

 private:
  Porticor& app_;
};

}  // namespace shell

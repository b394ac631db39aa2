#pragma once
// The sub-menu window of a "-" option.
namespace shell {

class Porticor;

class SubMenuWindow {
 public:
  explicit SubMenuWindow(Porticor& app) : app_(app) {}
  // Opens the window of option `option`; returns once a sub-option has been
  // chosen (FromSubMenu and SubRecordNumber set) so the launch goes on.
  void subMenuWindow(int option);
  // Opens the window again where a refused choice continues.
  void reenter();

 private:
  Porticor& app_;
};

}  // namespace shell

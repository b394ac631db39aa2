#pragma once
// The keyboard hook that swallows Ctrl+Alt+Del while the screen is blanked.
namespace shell {

class Porticor;

class KeyboardHook {
 public:
  explicit KeyboardHook(Porticor& app) : app_(app) {}
  void installKeyboardHook();
  bool removeKeyboardHook();

  bool KeyboardHookInstalled = false;

 private:
  Porticor& app_;
};

}  // namespace shell

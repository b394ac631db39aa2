#pragma once
// One run of the shell: the object that owns every subsystem and the state
// they share. A test starts a fresh run by making a new one.
#include <array>
#include <cstdint>
#include <string>

#include "blanker/blanker.h"
#include "blanker/keyboard_hook.h"
#include "options/macros.h"
#include "options/mouse_menu.h"
#include "options/password_gate.h"
#include "options/sub_menu_window.h"
#include "platform/virtual_pc.h"
#include "schedule/schedule.h"
#include "run/colours.h"
#include "run/run_state.h"
#include "run/window_kit.h"
#include "run/control_flow.h"
#include "shell/launch.h"
#include "shell/main_loop.h"
#include "shell/menu_files.h"
#include "shell/menu_screen.h"
#include "shell/run_control.h"
#include "formats/settings.h"
#include "toolkit/toolkit.h"
#include "utilities/command_addition.h"
#include "utilities/file_picker.h"
#include "utilities/utilities.h"

namespace shell {

class Porticor : public RunControl {
 public:
  explicit Porticor(platform::VirtualPc& pc);
  Porticor(const Porticor&) = delete;
  Porticor& operator=(const Porticor&) = delete;

  // The whole run: start-up, the main loop, the end. Returns the exit code.
  int run();

  void finishStartUp() override;
  void restoreMachineState() override;

  platform::VirtualPc& pc;
  toolkit::Toolkit tk;
  ShellSettings settings;
  ColourTable colours;
  RunState state;
  // What the windows draw with, handed to each feature.
  WindowKit kit;

  MenuFiles menus;
  MenuScreen screen;
  MainLoop loop;
  Launcher launcher;
  Macros macros;
  CommandAddition addition;
  PasswordGate gate;
  SubMenuWindow subMenu;
  MouseMenu mouseMenu;
  KeyboardHook hook;
  Blanker blanker;
  Schedule schedule;
  Utilities utilities;
  FilePicker filePicker;

 private:
  void startUp();
  void installCtrlCFilter();
  platform::FarPtr savedKeyboardVector_, savedCtrlBreakVector_;
  platform::FarPtr ctrlCFilter_, ctrlBreakHandler_;
  bool startUpFinished_ = false;
};

}  // namespace shell

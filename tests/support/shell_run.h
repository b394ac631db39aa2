#pragma once
// One run of the shell on the sim host over a directory of the test's own.
#include <memory>
#include <string>

#include "data_files.h"
#include "platform/sim_host.h"
#include "platform/virtual_pc.h"
#include "screen.h"
#include "shell/porticor.h"

namespace testkit {

// The keys that open the shell's windows, and Ctrl+End, which empties a
// prompt box's field: the scenarios press them often.
inline const platform::KeyStroke kAltA{platform::scan::A, platform::mod::Alt, 0};
inline const platform::KeyStroke kAltB{platform::scan::B, platform::mod::Alt, 0};
inline const platform::KeyStroke kAltD{platform::scan::D, platform::mod::Alt, 0};
inline const platform::KeyStroke kAltF{platform::scan::F, platform::mod::Alt, 0};
inline const platform::KeyStroke kAltM{platform::scan::M, platform::mod::Alt, 0};
inline const platform::KeyStroke kAltS{platform::scan::S, platform::mod::Alt, 0};
inline const platform::KeyStroke kAltV{platform::scan::V, platform::mod::Alt, 0};
inline const platform::KeyStroke kCtrlEnd{platform::scan::End, platform::mod::Ctrl, 0};

class ShellRun {
 public:
  // The clock starts at the given local date and time.
  explicit ShellRun(int year = 1993, int month = 3, int day = 7, int hour = 12, int minute = 0,
                    int second = 0);

  platform::SimHost host;
  TempDir dir;

  // Writes a menu: MENU.MNU (and MENU.MN2 when sub-options are given).
  void writeMenu(const std::vector<MenuOption>& options, const std::vector<SubOption>& subs = {},
                 const std::string& name = "MENU");

  // What the shell writes goes to `directory` (the state directory), as
  // porticor does with its --state option.
  void useStateDirectory(const std::string& directory);

  // Runs the shell until it ends (returns its exit code) or until `seconds`
  // of virtual time after the last scripted event have passed (returns -1).
  // A check scheduled with host.call() that the run did not reach fails the
  // test; one the run may end before is scheduled with host.callIfReached().
  int run(double seconds = 2.0);
  // Set when the run ended through the time limit.
  bool timedOut = false;

  platform::VirtualPc& pc() { return *pc_; }
  shell::Porticor& shell() { return *shell_; }
  const platform::VideoMemory& video() const { return pc_->video(); }
  std::string row(int r, int col = 1, int length = -1) const { return rowText(video(), r, col, length); }
  std::string dump() const { return screenDump(video()); }
  uint8_t attr(int r, int c) const { return video().attribute(r, c); }

 private:
  std::unique_ptr<platform::VirtualPc> pc_;
  std::unique_ptr<shell::Porticor> shell_;
};

// The lines of a CR LF text file.
std::vector<std::string> crlfSplit(const std::string& text);

}  // namespace testkit

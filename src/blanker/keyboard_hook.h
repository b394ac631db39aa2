#pragma once
// The keyboard hook that swallows Ctrl+Alt+Del while the screen is blanked,
// so that a machine left blanked cannot be restarted from its keyboard. It
// sits in the interrupt 09h chain in front of the Ctrl-C filter.
#include <cstdint>

#include "formats/settings.h"
#include "platform/interrupt_vectors.h"
#include "platform/virtual_pc.h"

namespace shell {

class Blanker;

class KeyboardHook {
 public:
  KeyboardHook(platform::VirtualPc& pc, ShellSettings& settings, const Blanker& blanker)
      : pc_(pc), settings_(settings), blanker_(blanker) {}
  // Puts the hook in front of whatever handles interrupt 09h now.
  void installKeyboardHook();
  // Gives the vector back when it is still the hook's own; false when
  // another handler took it over meanwhile (the vector is then left alone).
  bool removeKeyboardHook();

  bool KeyboardHookInstalled = false;

 private:
  // The handler body, run on every key press and release.
  void keyboardInterrupt();
  bool isRebootKeys();

  struct HookRecord {
    uint8_t interrupt = platform::vec::Keyboard;
    platform::FarPtr previous;  // the vector in force when the hook went in
    platform::FarPtr handler;   // null while not installed
    bool busy = false;
  };

  platform::VirtualPc& pc_;
  ShellSettings& settings_;
  const Blanker& blanker_;
  HookRecord record_;
};

}  // namespace shell

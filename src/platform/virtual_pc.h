#pragma once
// The virtual PC: the plain state of a small DOS machine (BIOS data area,
// text video memory, interrupt vectors, mouse driver, DOS) and the services
// a DOS program calls on it. Time and input come from a Host: the terminal
// host (platform/terminal, on the terminal layer) or the sim host of the
// tests. Text between the PC and the host goes through the codec. Nothing
// in src/platform knows about menus.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/bios_data_area.h"
#include "platform/dos.h"
#include "platform/host.h"
#include "platform/interrupt_vectors.h"
#include "platform/keyboard_bios.h"
#include "platform/machine_profile.h"
#include "platform/mouse_driver.h"
#include "platform/video_memory.h"

namespace platform {

// Ticks of the BIOS timer since midnight (1193180 / 65536 per second).
uint32_t ticksAt(int64_t microsOfDay);
// The first microsecond of the day at which the tick count is `ticks`.
int64_t tickStart(uint32_t ticks);

struct MouseState {
  int x = 0, y = 0, buttons = 0;
  int wheel = 0;  // notches since the last read: negative up, positive down
  int column() const { return x / 8 + 1; }
  int row() const { return y / 8 + 1; }
};

class VirtualPc {
 public:
  explicit VirtualPc(Host& host, std::string currentDirectory = ".");
  VirtualPc(const VirtualPc&) = delete;
  VirtualPc& operator=(const VirtualPc&) = delete;

  Host& host() { return host_; }
  BiosDataArea& bda() { return bda_; }
  const BiosDataArea& bda() const { return bda_; }
  VideoMemory& video() { return video_; }
  const VideoMemory& video() const { return video_; }
  InterruptVectors& vectors() { return vectors_; }
  MouseDriver& mouse() { return mouse_; }
  const MouseDriver& mouse() const { return mouse_; }
  Dos& dos() { return dos_; }
  MachineProfile& profile() { return profile_; }
  const MachineProfile& profile() const { return profile_; }

  // Selects the display: mode 7 monochrome, else mode 3 colour.
  void setDisplayMode(uint8_t mode);

  // --- Keyboard hardware ---------------------------------------------------
  // One hardware event (a make code, or a break code with bit 7 set): the
  // byte appears at port 60h and interrupt 09h runs.
  void keyboardEvent(uint8_t scanByte);
  // A whole key stroke: modifier makes, the key's make and break, modifier breaks.
  void typeKey(const KeyStroke& stroke);

  // --- I/O ports -------------------------------------------------------------
  uint8_t in(uint16_t port);
  void out(uint16_t port, uint8_t value);
  // How often the keyboard controller was acknowledged (port 61h bit 7 pulsed)
  // and an end of interrupt was sent (20h to port 20h).
  int keyAcknowledgements() const { return acks_; }
  int endsOfInterrupt() const { return eois_; }

  // --- Memory outside the BIOS data area --------------------------------------
  uint8_t peek(uint16_t segment, uint16_t offset) const;

  // --- BIOS, processor and EMS figures (machine_services.cpp) ----------------
  // Interrupt 11h: the equipment word, as kept at 0040:0010.
  uint16_t equipmentList();
  // Interrupt 12h: conventional memory in KB.
  uint16_t memorySize() const { return profile_.conventionalKb; }
  // Interrupt 15h function 88h: extended memory in KB.
  uint16_t extendedMemorySize() const { return profile_.extendedKb; }
  // The machine's own memory in KB: the host's, unless the profile fixes it.
  uint64_t machineMemoryKb() const;
  // The flags register as PUSHF reads it back after POPF loaded `written`.
  uint16_t flagsReadBack(uint16_t written) const;
  // EMS function 41h: the page frame segment; false when the call fails.
  bool emsPageFrame(uint16_t& segment) const;
  // EMS function 42h: the total number of pages; false when the call fails.
  bool emsTotalPages(uint16_t& pages) const;

  // --- BIOS keyboard (interrupt 16h) and DOS console (function 06h) -----------
  uint8_t shiftFlags() const { return bda_.byte(bda::KeyboardFlags); }
  // DOS function 06h with DL = FFh: "" when no key, else one character; an
  // extended key gives a NUL character first and its scan code at the next call.
  std::string readKeyNoWait();
  // The key text of DOS function 06h for a whole key: empty, one character,
  // or a NUL and the scan code.
  std::string readKeyText();

  // --- Mouse (interrupt 33h function 3) ---------------------------------------
  MouseState readMouse();

  // --- Timer and time of day --------------------------------------------------
  LocalTime now();
  uint32_t timerTicks();
  // Waits until the tick count has changed n times.
  void waitTicks(int n);

  // --- Host hand-off ----------------------------------------------------------
  // The program found nothing to do: wait for input, or for the next timer
  // tick when it has read the tick count since it last waited, else for the
  // next second.
  void idle();
  // Between the steps of a long piece of work: shows the screen and takes
  // in the input that has come, without waiting (a wait of no time, since a
  // host may look for input only when the program waits).
  void takeInput();
  // The program shows nothing that changes before this time of day
  // (microseconds; may lie past midnight): the next idle wait that would end
  // at the next second lasts until then, unless input comes first.
  void quietUntil(int64_t microsOfDay) { quietUntil_ = microsOfDay; }
  // Shows the screen as it is (one step of an exploding window).
  void presentStep() { host_.presentStep(*this); }
  // Shows the screen as it is, at once.
  void present() { host_.present(*this); }

  // The characters still waiting in the type-ahead buffer, oldest first.
  std::string pendingTypeAhead() const;
  // At the end of the process: hands the waiting keys to the session that
  // started it, through the file named by PORTICOR_TYPEAHEAD when set, with
  // a line feed for each Enter, so that a shell reads them a line at a time.
  void handOffTypeAhead() const;

 private:
  void biosKeyboardHandler();
  void noteBusyPoll();

  Host& host_;
  BiosDataArea bda_;
  VideoMemory video_;
  InterruptVectors vectors_;
  MouseDriver mouse_;
  MachineProfile profile_;
  Dos dos_;
  uint8_t port60_ = 0;
  uint8_t port61_ = 0;
  int acks_ = 0, eois_ = 0;
  uint8_t directCharacter_ = 0;  // the character of a direct stroke in flight
  std::optional<uint8_t> pendingScan_;
  int busyPolls_ = 0;
  bool ticksWatched_ = false;  // timerTicks() read since the last idle()
  std::optional<int64_t> quietUntil_;  // for the next idle() only
  uint64_t emptyReadGeneration_ = ~0ULL;  // the screen's generation at the last empty key read
};

}  // namespace platform

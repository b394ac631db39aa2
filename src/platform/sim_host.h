#pragma once
// A host for tests: a virtual clock, a script of timed key and mouse
// events, and a record of what the program asked of the world. When the
// program finds nothing to do, virtual time jumps to the next event or
// timer tick, so long waits cost no real time.
#include <cstdint>
#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/keyboard_bios.h"

namespace platform {

// Thrown when a scripted run reaches its time limit without ending.
struct SimTimeLimitReached : std::runtime_error {
  SimTimeLimitReached() : std::runtime_error("simulated run reached its time limit") {}
};
// Thrown when Ctrl+Alt+Del reaches the BIOS.
struct MachineRestarted : std::runtime_error {
  MachineRestarted() : std::runtime_error("machine restarted") {}
};

class SimHost : public Host {
 public:
  SimHost(int year = 1993, int month = 3, int day = 7, int hour = 12, int minute = 0, int second = 0);

  // --- Clock ---------------------------------------------------------------
  LocalTime now() override;
  void setClock(int year, int month, int day, int hour, int minute, int second, int micros = 0);
  // Virtual seconds since the host was made.
  double elapsed() const;
  // Moves the clock forward (events that fall due are delivered at the next poll).
  void advance(double seconds);
  // Setting the date or time moves the machine's clock only: the script and
  // the time limit keep running on the time since the start.
  bool setDate(int year, int month, int day, std::string& why) override;
  bool setTime(int hour, int minute, int second, int hundredths, std::string& why) override;
  bool refuseClockChanges = false;

  // --- Script ----------------------------------------------------------------
  // Places the script cursor at a time from the start, or after the cursor.
  SimHost& at(double secondsFromStart);
  SimHost& after(double seconds);
  SimHost& key(const KeyStroke& stroke);
  SimHost& press(uint8_t scanCode, uint8_t modifiers = 0) { return key({scanCode, modifiers, 0}); }
  // Types the characters of a code page 437 text, one stroke each.
  SimHost& type(const std::string& text);
  SimHost& mouseTo(int row, int col);
  SimHost& buttons(int bits);
  // Turns the wheel: negative notches up, positive down.
  SimHost& wheel(int notches);
  // Moves to the cell, presses the button, releases it a tenth of a second later.
  SimHost& click(int row, int col, int button = 1);
  // Runs arbitrary code against the PC at the cursor time: a check the run
  // is to reach. One the run never reached (the program ended first) is
  // counted by checksNotRun().
  SimHost& call(std::function<void(class VirtualPc&)> action);
  // The same for code the run may end before, which then does not run.
  SimHost& callIfReached(std::function<void(class VirtualPc&)> action);
  // The checks scheduled with call() that have not run yet.
  int checksNotRun() const;
  // The run gives up (SimTimeLimitReached) when virtual time passes this
  // many seconds after the start; by default ten minutes after the last event.
  void setTimeLimit(double secondsFromStart) { limit_ = startMicros_ + toMicros(secondsFromStart); }
  void setTimeLimitAfterLastEvent(double seconds) {
    limit_ = (events_.empty() ? clock_ : std::max(clock_, events_.back().when)) + toMicros(seconds);
  }

  void pollInput(VirtualPc& pc) override;
  void waitForInput(VirtualPc& pc, int64_t deadline) override;
  void presentStep(VirtualPc& pc) override;
  void present(VirtualPc&) override {}
  int presentSteps() const { return presentSteps_; }
  int waits() const { return waits_; }

  // --- Programs and restarts ----------------------------------------------------
  struct ProgramRun {
    std::vector<std::string> argv;
    std::string directory;
  };
  const std::vector<ProgramRun>& programsRun() const { return programs_; }
  // What a child program does; returns its exit status (-1: could not start).
  std::function<int(const ProgramRun&, VirtualPc&)> onProgram;
  int runProgram(VirtualPc& pc, const std::vector<std::string>& argv, const std::string& directory) override;
  [[noreturn]] void restartMachine() override;

  // --- Text ------------------------------------------------------------------------
  // Names and command lines are UTF-8, as on every current system.
  HostEncoding textEncoding() const override { return encoding; }
  HostEncoding encoding = HostEncoding::Utf8;

  // --- System log -------------------------------------------------------------------
  struct LogLine {
    LogTopic topic;
    std::string event;
  };
  const std::vector<LogLine>& systemLogLines() const { return logLines_; }
  void systemLog(LogTopic topic, const std::string& event) override { logLines_.push_back({topic, event}); }

  // --- Faults ---------------------------------------------------------------------
  // Makes `count` operations of a kind on files whose host path ends with
  // `pathSuffix` fail with the DOS error code, once `after` such operations
  // have gone through (a read error in the middle of a file, a disk that
  // fills up after some writes).
  void failFileOp(FileOp op, std::string pathSuffix, int dosError, int count = 1, int after = 0);
  int injectedFault(FileOp op, const std::string& hostPath) override;

 private:
  // Keys wait for room in the buffer; checks are counted until they run.
  enum class Kind { Key, Mouse, Check, CheckIfReached };
  struct Event {
    int64_t when;
    std::function<void(VirtualPc&)> action;
    Kind kind;
  };
  struct Fault {
    FileOp op;
    std::string suffix;
    int error;
    int count;
    int after;
  };
  static int64_t toMicros(double seconds) { return static_cast<int64_t>(seconds * 1e6 + 0.5); }
  void schedule(std::function<void(VirtualPc&)> action, Kind kind);
  int64_t clock_;            // the script's time
  int64_t clockSetBy_ = 0;   // what setDate and setTime added to the machine's clock
  int64_t startMicros_;
  int64_t cursor_;
  int64_t limit_ = -1;
  std::vector<Event> events_;  // in time order
  size_t nextEvent_ = 0;
  std::deque<std::function<void(VirtualPc&)>> heldKeys_;  // due, waiting for room in the buffer
  int presentSteps_ = 0, waits_ = 0;
  std::vector<ProgramRun> programs_;
  std::vector<Fault> faults_;
  std::vector<LogLine> logLines_;
};

}  // namespace platform

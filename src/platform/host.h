#pragma once
// A host connects the virtual PC to the world: where time comes from, where
// input comes from, where the screen goes, and how a child program runs.
#include <cstdint>
#include <string>
#include <vector>

#include "codec/host_text.h"

namespace platform {

using codec::HostEncoding;

class VirtualPc;

// A local calendar date and time of day.
struct LocalTime {
  int year = 1980, month = 1, day = 1;
  int64_t microsOfDay = 0;  // 0 .. 86'399'999'999
  int hour() const { return static_cast<int>(microsOfDay / 3'600'000'000LL); }
  int minute() const { return static_cast<int>(microsOfDay / 60'000'000LL % 60); }
  int second() const { return static_cast<int>(microsOfDay / 1'000'000LL % 60); }
  int hundredths() const { return static_cast<int>(microsOfDay / 10'000LL % 100); }
};

// What the system log hears of: launches (LOG_USER) and refused passwords
// (LOG_AUTHPRIV).
enum class LogTopic { Launch, RefusedPassword };

// File operations a host may make fail on purpose (fault tests).
enum class FileOp { Open, Create, Read, Write, Close, Delete, Rename };

class Host {
 public:
  virtual ~Host() = default;

  virtual LocalTime now() = 0;
  // Set the clock; false with a reason when the host may not or cannot.
  virtual bool setDate(int year, int month, int day, std::string& why) = 0;
  virtual bool setTime(int hour, int minute, int second, int hundredths, std::string& why) = 0;

  // Moves input that has arrived into the PC (key strokes through the
  // keyboard interrupt, mouse state into the driver). Never waits.
  virtual void pollInput(VirtualPc& pc) = 0;
  // The program polled and found nothing to do: show the screen, then wait
  // until input arrives or the clock reaches `deadline` (microseconds of the
  // day of now(); may lie past midnight).
  virtual void waitForInput(VirtualPc& pc, int64_t deadline) = 0;
  // Show the screen now (one step of an exploding window, for instance) and
  // let about the time pass that the step took on a colour adapter.
  virtual void presentStep(VirtualPc& pc) = 0;
  // Show the screen now, without waiting.
  virtual void present(VirtualPc& pc) = 0;

  // Runs a program with arguments in the given directory with the terminal
  // handed over to it, and takes the screen back afterwards. Returns its
  // exit status, or -1 when it could not be started.
  virtual int runProgram(VirtualPc& pc, const std::vector<std::string>& argv,
                         const std::string& directory) = 0;

  // Ctrl+Alt+Del reached the BIOS: the machine restarts (the process ends).
  [[noreturn]] virtual void restartMachine() = 0;

  // The encoding of the host's names and command lines: the locale's,
  // looked up once.
  virtual HostEncoding textEncoding() const {
    static const HostEncoding encoding = codec::localeEncoding();
    return encoding;
  }

  // Sends an event (code page 437 text) to the system log under the ident
  // porticor, with the user and the terminal that the host knows.
  virtual void systemLog(LogTopic topic, const std::string& event) = 0;

  // A fault to report instead of doing a file operation; 0 for none, else a
  // DOS error code.
  virtual int injectedFault(FileOp, const std::string& /*hostPath*/) { return 0; }
};

}  // namespace platform

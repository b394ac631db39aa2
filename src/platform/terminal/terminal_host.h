#pragma once
// The host of a real terminal (platform/terminal): the virtual PC's screen,
// keyboard and mouse on the terminal layer, which owns the terminal itself
// (raw mode, signals, terminfo, colours). It shows page 0 of video memory
// and turns what the terminal sends into key strokes and mouse-driver state.
//
// A program's main() uses it so:
//
//   platform::TerminalHost host;            // takes over the terminal
//   platform::VirtualPc pc(host, ".");
//   host.attach(pc);                        // monochrome mode if need be
//   ... run the program ...
//   pc.handOffTypeAhead();
//   host.restore();                         // the terminal handed back
//
// The destructor hands the terminal back as well (as it was before, with
// no last picture), and so do SIGTERM, SIGHUP, SIGQUIT and the crash
// signals before they end the process. SIGINT is ignored: Ctrl-C
// arrives as the Ctrl and C keys, for the program's own keyboard chain.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"

namespace platform {

class TerminalHost : public Host {
 public:
  // Takes over the terminal on standard input and output: raw mode, the
  // alternate screen, mouse reporting. Throws std::runtime_error when they
  // are not a terminal.
  TerminalHost();
  ~TerminalHost() override;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  // Connects the PC: a terminal without colour (or NO_COLOR) makes it a
  // monochrome machine (video mode 7). The screen is shown when the
  // program first waits, with what it has drawn by then.
  void attach(VirtualPc& pc);
  // The program's end: hands the terminal back (modes off, the alternate
  // screen left, cooked mode). When the program put back the picture it
  // found at attach(), the terminal shows what it showed before; when it
  // left another (a screen cleared in its colours, say), that picture is
  // drawn on the normal screen, with the cursor where the BIOS has it.
  void restore();

  LocalTime now() override;
  bool setDate(int year, int month, int day, std::string& why) override;
  bool setTime(int hour, int minute, int second, int hundredths, std::string& why) override;

  void pollInput(VirtualPc& pc) override;
  void waitForInput(VirtualPc& pc, int64_t deadline) override;
  void presentStep(VirtualPc& pc) override;
  void present(VirtualPc& pc) override;

  int runProgram(VirtualPc& pc, const std::vector<std::string>& argv, const std::string& directory) override;
  [[noreturn]] void restartMachine() override;

  void systemLog(LogTopic topic, const std::string& event) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform

#pragma once
// The fast targets: one reader alone, without a whole run of the shell. The
// process makes its directory once; each input gets a fresh machine over it
// (clock, keys and faults start afresh), and the files an input writes
// replace those of the input before. The machine lives in the ReaderRun
// itself, not apart: made and freed at every input, its video memory's
// 16 KB went through the sanitizer's allocator and quarantine each time.
// A reader that belongs to one of the shell's subsystems gets a fresh
// shell::Porticor over pc(); the others link no more of the shell than they
// use, which keeps libFuzzer's scan of the coverage counters after each
// input short.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sim_host.h"
#include "platform/virtual_pc.h"
#include "run/control_flow.h"

namespace fuzzing {

class ReaderRun {
 public:
  ReaderRun();

  platform::SimHost host;
  platform::VirtualPc& pc() { return pc_; }
  platform::Dos& dos() { return pc_.dos(); }

  // A file of the input, written from the input's own bytes, without a copy.
  void write(const std::string& name, std::string_view bytes);

  // Runs a reader until it returns or leaves the way the shell's code
  // leaves: for the main loop, the sub-menu, the end of the run, or at the
  // time limit of a reader left waiting for a key (`seconds` past the last
  // scripted event). Only a crash, a hang or a sanitizer report is a finding.
  template <class Reader>
  void run(Reader reader, double seconds = 0.2) {
    host.setTimeLimitAfterLastEvent(seconds);
    try {
      reader();
    } catch (const shell::ToMainLoop&) {
    } catch (const shell::ToSubMenu&) {
    } catch (const shell::EndOfRun&) {
    } catch (const platform::SimTimeLimitReached&) {
    }
  }

 private:
  platform::VirtualPc pc_;
};

}  // namespace fuzzing

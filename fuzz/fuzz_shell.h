#pragma once
// Whole runs of the shell on the sim host for the fuzz targets: the file
// under test goes into the run's own directory next to a small menu, and
// the shell starts over them as it would on a real machine.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/keyboard_bios.h"
#include "shell_run.h"

namespace fuzzing {

// The fuzz input as bytes.
inline std::string bytesOf(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// MENU.MNU and MENU.MN2 with an option of each kind: a command, a sub-menu
// of two and a "%" view of notes.txt.
void writeMenu(testkit::ShellRun& run);

// The strokes a fuzz input may choose from: the option keys, the menu's
// movement keys, Enter, Esc and the Alt keys of the shell's windows.
platform::KeyStroke strokeFor(uint8_t choice);

// Types the strokes one after the other, a fifth of a second apart, from
// `startSeconds` on; the run then goes on for a second past the last one.
// A time limit ending the run is a normal end here: only a crash, a hang or
// a sanitizer report is a finding.
int runWithStrokes(testkit::ShellRun& run, const std::vector<platform::KeyStroke>& strokes,
                   double startSeconds = 0.5);

}  // namespace fuzzing

/*
 * Prepares and drives a shell run: the menu goes into the run's directory first, input bytes may
 * be turned into keys, and the keys are scheduled on the host before the run starts.
 */
#include "fuzz_shell.h"

#include <array>

namespace fuzzing {

using namespace platform;

void writeMenu(testkit::ShellRun& run) {
  // The order matters: fuzz targets type 2 for the sub-menu and 3 for the viewer.
  run.writeMenu({{"Run", {"echo run"}, "Runs a command", ""},
                 {"-Tools", {}, "Opens a sub-menu", ""},
                 {"View", {"%notes.txt"}, "Shows a file", ""}},
                {{"-Tools", "First", {"echo first"}, "The first tool", ""},
                 {"-Tools", "Second", {"echo second"}, "The second tool", ""}});
  // A target with its own notes.txt must write it after this call.
  run.dir.write("notes.txt", "a line\r\nanother line\r\n");
}

KeyStroke strokeFor(uint8_t choice) {
  static const std::array<KeyStroke, 24> strokes = {{
      strokeForCharacter('1'), strokeForCharacter('2'), strokeForCharacter('3'), strokeForCharacter('4'),
      strokeForCharacter('8'), strokeForCharacter('A'), strokeForCharacter('H'), strokeForCharacter('\r'),
      strokeForCharacter('\x1B'), {scan::Down, 0, 0}, {scan::Up, 0, 0}, {scan::Left, 0, 0},
      {scan::Right, 0, 0}, {scan::PageDown, 0, 0}, {scan::PageUp, 0, 0}, {scan::Home, 0, 0},
      {scan::End, 0, 0}, {scan::A, mod::Alt, 0}, {scan::M, mod::Alt, 0}, {scan::S, mod::Alt, 0},
      {scan::V, mod::Alt, 0}, {scan::F1, 0, 0}, {scan::F5, 0, 0}, {scan::F10, 0, 0},
  }};
  // The remainder makes every byte a valid choice: 33 gives index 9, Down.
  return strokes[choice % strokes.size()];
}

int runWithStrokes(testkit::ShellRun& run, const std::vector<KeyStroke>& strokes, double startSeconds) {
  run.host.at(startSeconds);
  // Three strokes from 0.5 fall at 0.5, 0.7 and 0.9.
  for (const KeyStroke& stroke : strokes) run.host.key(stroke).after(0.2);
  return run.run(1.0);
}

}  // namespace fuzzing

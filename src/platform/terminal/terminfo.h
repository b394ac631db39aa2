#pragma once
// What the terminfo entry of the current TERM says that the terminal host
// needs: the alternate screen, the number of colours, its key strings.
// (The only file that includes <term.h>, whose macros would clash with
// ordinary names anywhere else.)
#include <string>
#include <vector>

#include "platform/host_text.h"
#include "platform/terminal/input_decoder.h"

namespace platform {

struct TerminalFacts {
  // smcup / rmcup; an xterm's alternate screen when TERM has no entry.
  std::string enterScreen = "\x1B[?1049h", leaveScreen = "\x1B[?1049l";
  int colours = 8;
  // bce: clearing fills with the current background colour.
  bool backColourErase = false;
  // DECSCUSR cursor shapes: every emulator but the Linux console takes them.
  bool cursorShapes = true;
  // Whether the terminal can show UTF-8 text: the locale's codeset is UTF-8
  // and the entry does not say otherwise (U8#0).
  bool utf8 = true;
  // The alternate character set: acsc's pairs of VT100 graphics key and the
  // terminal's character, smacs, rmacs and enacs.
  std::string acsPairs, enterAcs, leaveAcs, enableAcs;
  // rep in the form CSI n b, el as CSI K: the shortcuts the writer knows.
  bool repeat = false, eraseLine = false;
  // Key strings of the entry that start with ESC: cursor keys, the editing
  // keys, F1-F12 (kf13 and up mean different keys on different terminals).
  std::vector<KeySequence> keys;
};

// Reads the entry of TERM for the terminal on `fd`, in a locale of the
// encoding given.
TerminalFacts readTerminfo(int fd, HostEncoding locale);

}  // namespace platform

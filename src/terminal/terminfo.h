#pragma once
// What the terminfo entry of the current TERM says about the terminal: the
// alternate screen, cursor addressing, the number of colours, UTF-8, the
// alternate character set, the shortcuts a writer may use, key strings.
// (The only file that includes <term.h>, whose macros would clash with
// ordinary names anywhere else.)
#include <cstddef>
#include <string>
#include <vector>

#include "codec/host_text.h"

namespace terminal {

// How many key strings a known entry's TerminalFacts::keys holds.
constexpr size_t KeyCapabilities = 23;

struct TerminalFacts {
  // The entry of TERM was found.
  bool known = false;
  // cup: it can move the cursor (a dumb or hardcopy terminal cannot).
  bool canAddress = false;
  // smcup / rmcup; an xterm's alternate screen when TERM has no entry.
  std::string enterScreen = "\x1B[?1049h", leaveScreen = "\x1B[?1049l";
  // colors; 8 when TERM has no entry, -1 when the entry names none.
  int colours = 8;
  // bce: clearing fills with the current background colour.
  bool backColourErase = false;
  // DECSCUSR cursor shapes: every emulator but the Linux console takes them.
  bool cursorShapes = true;
  // Whether the terminal can show UTF-8 text (takesUtf8).
  bool utf8 = true;
  // The alternate character set: acsc's pairs of VT100 graphics key and the
  // terminal's character, smacs, rmacs and enacs.
  std::string acsPairs, enterAcs, leaveAcs, enableAcs;
  // rep in the form CSI n b, el as CSI K: the shortcuts the writer knows.
  bool repeat = false, eraseLine = false;
  // The strings of the keys kcuu1, kcud1, kcuf1, kcub1, khome, kend, kpp,
  // knp, kich1, kdch1, kcbt and kf1 to kf12, in that order (empty where the
  // entry has none): KeyCapabilities of them for a known entry.
  std::vector<std::string> keys;
};

// The locale's codeset is UTF-8 and the entry does not say otherwise (U8#0;
// `terminfoU8` is -1 when the entry has no U8).
bool takesUtf8(codec::HostEncoding locale, int terminfoU8);

// Reads the entry of TERM for the terminal on standard output, in a locale
// of the encoding given.
TerminalFacts readTerminfo(codec::HostEncoding locale);

}  // namespace terminal

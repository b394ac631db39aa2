#pragma once
// The terminfo queries chromix makes (kept apart: <term.h> defines many
// short macro names).

namespace chromix {

struct TerminfoFacts {
  bool known = false;        // the terminal type has a terminfo entry
  bool canAddress = false;   // it can move the cursor (cup)
  int colours = -1;          // its colour count, -1 when it names none
  int u8 = -1;               // U8: 0 when the terminal takes no UTF-8, -1 when not named
};

// Looks up $TERM in terminfo (for the terminal on file descriptor `fd`).
TerminfoFacts queryTerminfo(int fd);

}  // namespace chromix

#pragma once
// The terminfo queries chromix makes (kept apart: <term.h> defines many
// short macro names).

namespace chromix {

struct TerminfoFacts {
  bool known = false;        // the terminal type has a terminfo entry
  bool canAddress = false;   // it can move the cursor (cup)
  int colours = -1;          // its colour count, -1 when it names none
};

// Looks up $TERM in terminfo (for the terminal on file descriptor `fd`).
TerminfoFacts queryTerminfo(int fd);

}  // namespace chromix

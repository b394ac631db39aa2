/*
 * Loads the terminal's entry, copies three capabilities into plain values and releases the entry
 * again before returning.
 */
#include "terminfo.h"

#include <curses.h>
#include <term.h>

namespace chromix {

TerminfoFacts queryTerminfo(int fd) {
  TerminfoFacts facts;
  int error = 0;
  if (setupterm(nullptr, fd, &error) != OK) return facts;
  facts.known = true;
  char cup[] = "cup";
  char colors[] = "colors";
  const char* address = tigetstr(cup);
  // tigetstr returns null for an absent capability and -1 cast to a pointer for a name that is no
  // string capability.
  facts.canAddress = address != nullptr && address != reinterpret_cast<char*>(-1);
  const int count = tigetnum(colors);
  facts.colours = count >= 0 ? count : -1;
  char u8[] = "U8";
  const int utf8 = tigetnum(u8);
  facts.u8 = utf8 >= 0 ? utf8 : -1;
  TERMINAL* term = cur_term;
  set_curterm(nullptr);
  del_curterm(term);
  return facts;
}

}  // namespace chromix

#include "terminal/terminfo.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <string_view>

namespace terminal {

namespace {

// A string capability's value, "" where the entry has none or cancels it.
// The standard ones are read through <term.h>'s names, which index the
// entry's table directly: looking each up by its name (tigetstr) searches
// the list of every capability's name, some thirty times a start.
std::string stringCapability(const char* value) {
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return "";  // absent, cancelled
  return value;
}

}  // namespace

bool takesUtf8(codec::HostEncoding locale, int terminfoU8) {
  return locale == codec::HostEncoding::Utf8 && terminfoU8 != 0;
}

TerminalFacts readTerminfo(codec::HostEncoding locale) {
  TerminalFacts facts;
  const char* term = std::getenv("TERM");
  facts.cursorShapes = !(term && std::string_view(term).starts_with("linux"));
  facts.utf8 = takesUtf8(locale, -1);
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return facts;

  facts.known = true;
  facts.canAddress = !stringCapability(cursor_address).empty();
  facts.enterScreen = stringCapability(enter_ca_mode);
  facts.leaveScreen = stringCapability(exit_ca_mode);
  facts.colours = max_colors;
  facts.backColourErase = back_color_erase > 0;
  facts.utf8 = takesUtf8(locale, tigetnum("U8"));  // an extended capability: by name
  facts.repeat = stringCapability(repeat_char) == "%p1%c\x1B[%p2%{1}%-%db";
  facts.eraseLine = stringCapability(clr_eol).starts_with("\x1B[K");  // vt100's has a delay after it
  facts.acsPairs = stringCapability(acs_chars);
  facts.enterAcs = stringCapability(enter_alt_charset_mode);
  facts.leaveAcs = stringCapability(exit_alt_charset_mode);
  facts.enableAcs = stringCapability(ena_acs);
  const char* const keys[] = {key_up, key_down, key_right, key_left, key_home, key_end, key_ppage, key_npage,
                              key_ic, key_dc, key_btab, key_f1, key_f2, key_f3, key_f4, key_f5,
                              key_f6, key_f7, key_f8, key_f9, key_f10, key_f11, key_f12};
  static_assert(std::size(keys) == KeyCapabilities);
  for (const char* key : keys) facts.keys.push_back(stringCapability(key));
  TERMINAL* entry = cur_term;
  set_curterm(nullptr);
  del_curterm(entry);
  return facts;
}

}  // namespace terminal

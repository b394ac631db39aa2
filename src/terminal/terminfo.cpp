#include "terminal/terminfo.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace terminal {

namespace {

std::string stringCapability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return "";
  return value;
}

}  // namespace

bool takesUtf8(codec::HostEncoding locale, int terminfoU8) {
  return locale == codec::HostEncoding::Utf8 && terminfoU8 != 0;
}

TerminalFacts readTerminfo(codec::HostEncoding locale, std::span<const char* const> keyNames) {
  TerminalFacts facts;
  const char* term = std::getenv("TERM");
  facts.cursorShapes = !(term && std::string_view(term).starts_with("linux"));
  facts.utf8 = takesUtf8(locale, -1);
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return facts;

  facts.known = true;
  facts.canAddress = !stringCapability("cup").empty();
  facts.enterScreen = stringCapability("smcup");
  facts.leaveScreen = stringCapability("rmcup");
  facts.colours = tigetnum("colors");
  facts.backColourErase = tigetflag("bce") > 0;
  facts.utf8 = takesUtf8(locale, tigetnum("U8"));
  facts.repeat = stringCapability("rep") == "%p1%c\x1B[%p2%{1}%-%db";
  facts.eraseLine = stringCapability("el").starts_with("\x1B[K");  // vt100's has a delay after it
  facts.acsPairs = stringCapability("acsc");
  facts.enterAcs = stringCapability("smacs");
  facts.leaveAcs = stringCapability("rmacs");
  facts.enableAcs = stringCapability("enacs");
  for (const char* name : keyNames) facts.keys.push_back(stringCapability(name));
  TERMINAL* entry = cur_term;
  set_curterm(nullptr);
  del_curterm(entry);
  return facts;
}

}  // namespace terminal

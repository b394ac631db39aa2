/*
 * Copies capabilities of the TERM entry into a TerminalFacts. What the environment and locale
 * decide is set first, so a failed setupterm still returns those facts with the defaults for the
 * rest. Every later lookup reads the entry setupterm selected.
 */
#include "platform/terminal/terminfo.h"

#include <curses.h>
#include <term.h>

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// Absent (null) and not a string capability (-1) both become an empty string.
std::string stringCapability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return "";
  return value;
}

}  // namespace

TerminalFacts readTerminfo(int fd, HostEncoding locale) {
  TerminalFacts facts;
  const char* term = std::getenv("TERM");
  facts.cursorShapes = !(term && std::string_view(term).starts_with("linux"));
  facts.utf8 = locale == HostEncoding::Utf8;
  int error = 0;
  // Given an error pointer, setupterm returns ERR instead of printing a message and exiting.
  if (setupterm(nullptr, fd, &error) != OK) return facts;

  facts.enterScreen = stringCapability("smcup");
  facts.leaveScreen = stringCapability("rmcup");
  facts.colours = tigetnum("colors");
  facts.backColourErase = tigetflag("bce") > 0;
  // An absent U8 reads as -1, so only an explicit 0 overrides the locale.
  if (tigetnum("U8") == 0) facts.utf8 = false;
  // The count is sent less one: five copies are the character, then CSI 4 b.
  facts.repeat = stringCapability("rep") == "%p1%c\x1B[%p2%{1}%-%db";
  facts.eraseLine = stringCapability("el").starts_with("\x1B[K");  // vt100's has a delay after it
  facts.acsPairs = stringCapability("acsc");
  facts.enterAcs = stringCapability("smacs");
  facts.leaveAcs = stringCapability("rmacs");
  facts.enableAcs = stringCapability("enacs");

  struct Named { const char* capability; KeyStroke stroke; };
  const Named named[] = {
      {"kcuu1", {scan::Up}},       {"kcud1", {scan::Down}},    {"kcuf1", {scan::Right}},
      {"kcub1", {scan::Left}},     {"khome", {scan::Home}},    {"kend", {scan::End}},
      {"kpp", {scan::PageUp}},     {"knp", {scan::PageDown}},  {"kich1", {scan::Insert}},
      {"kdch1", {scan::Delete}},   {"kcbt", {scan::Tab, mod::Shift}},
      {"kf1", {scan::F1}},         {"kf2", {0x3C}},            {"kf3", {0x3D}},
      {"kf4", {0x3E}},             {"kf5", {0x3F}},            {"kf6", {0x40}},
      {"kf7", {0x41}},             {"kf8", {0x42}},            {"kf9", {0x43}},
      {"kf10", {scan::F10}},       {"kf11", {scan::F11}},      {"kf12", {scan::F12}},
  };
  for (const Named& n : named) {
    std::string bytes = stringCapability(n.capability);
    // A lone ESC is skipped too, as it begins the other sequences.
    if (bytes.size() >= 2 && bytes[0] == '\x1B') facts.keys.push_back({bytes, n.stroke});
  }
  return facts;
}

}  // namespace platform

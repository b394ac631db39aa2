// The system log of the terminal host: syslog(3) under the ident porticor,
// launches to LOG_USER, refused passwords to LOG_AUTHPRIV. The socket is
// the C library's own (/dev/log): nothing the user sets can send the lines
// elsewhere. journald takes them from there on systemd machines.
#include <pwd.h>
#include <syslog.h>
#include <unistd.h>

#include <string>

#include "codec/cp437.h"
#include "platform/terminal/terminal_host.h"

namespace platform {

namespace {

// Who is at which terminal, as the system knows them: the user of the
// process's real user id, by the name the name services give it (the
// password file, a directory service alike), or by number where none does;
// the terminal on standard input.
std::string userAndTerminal() {
  const uid_t uid = ::getuid();
  const passwd* pw = ::getpwuid(uid);
  const std::string user = pw ? pw->pw_name : std::to_string(uid);
  const char* tty = ::ttyname(STDIN_FILENO);
  return "user=" + user + " terminal=" + (tty ? tty : "none");
}

}  // namespace

void TerminalHost::systemLog(LogTopic topic, const std::string& event) {
  static const bool opened = (::openlog("porticor", LOG_PID | LOG_NDELAY, LOG_USER), true);
  (void)opened;
  const int priority = topic == LogTopic::Launch ? (LOG_USER | LOG_INFO) : (LOG_AUTHPRIV | LOG_NOTICE);
  // Control codes as their glyphs: no line break or escape of a title or a
  // typed argument reaches the log as such.
  ::syslog(priority, "%s %s", userAndTerminal().c_str(), codec::cp437Glyphs(event).c_str());
}

}  // namespace platform

/* The floor of a relaunch cycle for bench/compare.sh: the least a menu that
   is linked as porticor is (dynamically, to the C library and terminfo) does
   between two runs of porticor-session's loop. It stands in for porticor in
   a directory of its own beside a copy of porticor-session, which runs it as
   "porticor --batch FILE", and does what every run of a menu does, nothing
   more: the locale's codeset and the terminal's entry looked up, the
   terminal made raw, a first frame written in one write (porticor's own,
   from the file PORTICOR_FLOOR_FRAME), the key "1" awaited (other input,
   such as the terminal's answers to porticor's queries, is passed over),
   the batch file of a command "true" put in place through a temporary file
   and a rename, the terminal given back. */
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

static char frame[1 << 16];

int main(int argc, char** argv) {
  if (argc != 3 || strcmp(argv[1], "--batch") != 0) return 2;
  const char* frameFile = getenv("PORTICOR_FLOOR_FRAME");
  if (!frameFile) return 2;

  locale_t environment = newlocale(LC_CTYPE_MASK, "", (locale_t)0);
  if (environment) freelocale(environment);
  int error;
  if (setupterm(NULL, STDOUT_FILENO, &error) != OK) return 1;

  int fd = open(frameFile, O_RDONLY);
  if (fd < 0) return 1;
  ssize_t n = read(fd, frame, sizeof frame);
  close(fd);
  if (n <= 0) return 1;

  struct termios original, raw;
  if (tcgetattr(STDIN_FILENO, &original) != 0) return 1;
  raw = original;
  cfmakeraw(&raw);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  if (write(STDOUT_FILENO, frame, (size_t)n) != n) return 1;
  unlink(argv[2]);

  char input[256];
  for (;;) {
    struct pollfd p = {STDIN_FILENO, POLLIN, 0};
    if (poll(&p, 1, -1) < 0) continue;
    ssize_t got = read(STDIN_FILENO, input, sizeof input);
    if (got <= 0) return 1;
    if (got == 1 && input[0] == '1') break;
  }

  char temporary[4096];
  snprintf(temporary, sizeof temporary, "%s.new", argv[2]);
  fd = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return 1;
  const char batch[] = "echo off\r\ntrue\r\n";
  if (write(fd, batch, sizeof batch - 1) != (ssize_t)(sizeof batch - 1) || close(fd) != 0) return 1;
  if (rename(temporary, argv[2]) != 0) return 1;

  const char leave[] = "\033[?1006l\033[?1003l\033[?1000l\033[0m\033[?25h\033[?1049l";
  if (write(STDOUT_FILENO, leave, sizeof leave - 1) < 0) return 1;
  tcsetattr(STDIN_FILENO, TCSANOW, &original);
  return 0;
}

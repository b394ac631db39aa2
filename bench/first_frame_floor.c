/* The floor of a full-screen program's start-up: a static program that
   writes a first frame (the bytes of a file in the page cache) to its
   terminal in one write. bench/compare.sh runs it on porticor's own first
   frame. It then waits to be ended, as the menus it is measured against do,
   so that the terminal it writes to stays. */
#include <fcntl.h>
#include <unistd.h>

static char frame[1 << 16];

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  int fd = open(argv[1], O_RDONLY);
  if (fd < 0) return 1;
  ssize_t n = read(fd, frame, sizeof frame);
  if (n <= 0) return 1;
  if (write(1, frame, (size_t)n) != n) return 1;
  pause();
  return 0;
}

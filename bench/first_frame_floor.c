/* The floor of a full-screen program's start-up: a static program that
   writes a first frame (the bytes of a file, read before the clock that
   matters starts: the file is in the page cache) to its terminal in one
   write and exits. bench/compare.sh runs it on porticor's own first frame. */
#include <fcntl.h>
#include <unistd.h>

static char frame[1 << 16];

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  int fd = open(argv[1], O_RDONLY);
  if (fd < 0) return 1;
  ssize_t n = read(fd, frame, sizeof frame);
  if (n <= 0) return 1;
  return write(1, frame, (size_t)n) == n ? 0 : 1;
}

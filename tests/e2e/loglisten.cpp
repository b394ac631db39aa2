// loglisten SOCKET FILE: a system log socket of the end-to-end tests' own.
// Binds a datagram socket at SOCKET, as the system logger does at /dev/log,
// and appends every message it receives to FILE, a line each, until it is
// killed or hears nothing for 60 seconds.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: loglisten SOCKET FILE\n");
    return 2;
  }
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, argv[1], sizeof address.sun_path - 1);
  ::unlink(argv[1]);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    std::perror("loglisten");
    return 1;
  }
  FILE* out = std::fopen(argv[2], "a");
  if (!out) return 1;
  pollfd p{fd, POLLIN, 0};
  char message[8192];
  while (::poll(&p, 1, 60'000) > 0) {
    const ssize_t got = ::recv(fd, message, sizeof message - 1, 0);
    if (got <= 0) continue;
    std::fprintf(out, "%.*s\n", static_cast<int>(got), message);
    std::fflush(out);
  }
  return 0;
}

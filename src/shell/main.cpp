// porticor: the menu shell in a terminal.
#include <cstdio>
#include <exception>

#include "platform/terminal/terminal_host.h"
#include "shell/porticor.h"

int main() {
  try {
    platform::TerminalHost host;
    platform::VirtualPc pc(host, ".");
    // On a real machine the statistics tell its real memory.
    pc.profile().extendedIsMachineMemory = true;
    host.attach(pc);
    int code;
    {
      shell::Porticor porticor(pc);
      code = porticor.run();
    }
    pc.handOffTypeAhead();
    host.restore();
    return code;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "porticor: %s\n", e.what());
    return 1;
  }
}

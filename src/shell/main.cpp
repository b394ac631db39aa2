// porticor: the menu shell in a terminal.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/terminal/terminal_host.h"
#include "platform/write_overlay.h"
#include "shell/command_line.h"
#include "run/own_files.h"
#include "shell/porticor.h"
#include "version/usage_error.h"

int main(int argc, char** argv) {
  // The options first: --version, --help and a usage error need no terminal.
  const shell::CommandLine options = shell::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.error.empty()) return porticor::usageError("porticor", options.error);
  if (options.help) return std::fputs(shell::usageText().c_str(), stdout) < 0;
  if (options.version) return std::fputs(shell::versionText().c_str(), stdout) < 0;

  char* cwd = ::getcwd(nullptr, 0);
  const std::string menuDirectory = cwd ? cwd : ".";
  std::free(cwd);
  std::string why;
  if (options.kiosk && !platform::trustedMenuDirectory(menuDirectory, shell::isShellDataFile, why)) {
    std::fprintf(stderr, "porticor: a locked session does not use this menu directory: %s\n", why.c_str());
    return 1;
  }
  const std::string stateDirectory = platform::resolveStateDirectory(menuDirectory, options.stateDirectory, why);
  if (stateDirectory.empty()) {
    std::fprintf(stderr, "porticor: no state directory: %s\n", why.c_str());
    return 1;
  }
  // A session names a batch file of its own, which no other session writes.
  const std::string batchFile =
      options.batchFile.empty() ? "" : platform::resolveBatchFile(options.batchFile, why);
  if (!options.batchFile.empty() && batchFile.empty()) {
    std::fprintf(stderr, "porticor: no batch file: %s\n", why.c_str());
    return 1;
  }

  try {
    platform::TerminalHost host;
    platform::VirtualPc pc(host, menuDirectory);
    pc.dos().useStateDirectory(stateDirectory, shell::filesTheShellWrites());
    if (!batchFile.empty()) pc.dos().placeFile("doit.bat", batchFile);
    // On a real machine the statistics tell its real memory.
    pc.profile().extendedIsMachineMemory = true;
    host.attach(pc);
    int code;
    bool launched;
    {
      shell::Porticor porticor(pc);
      porticor.state.Kiosk = options.kiosk;
      porticor.state.SystemLog = options.kiosk || options.systemLog;
      code = porticor.run();
      launched = porticor.launcher.RunEnded;
    }
    // A locked session runs nothing but what the menu says: keys typed
    // ahead are dropped, never handed to the session as commands.
    if (!options.kiosk) pc.handOffTypeAhead();
    host.restore();
    // Started by hand, not by a session (which names its batch file): the
    // chosen option's commands did not run, and the user is told where
    // they are and what runs them.
    if (launched && batchFile.empty())
      std::fprintf(stderr, "porticor: the chosen option's commands went to doit.bat in %s; porticor-session runs them\n",
                   stateDirectory.c_str());
    return code;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "porticor: %s\n", e.what());
    return 1;
  }
}

#pragma once
// porticor's command line: porticor [--kiosk] [--syslog] [--state DIRECTORY]
// [--batch FILE], --version and --help. Read before the terminal is touched,
// so that the answers to --version and --help, and a usage error, need no
// terminal.
#include <string>
#include <vector>

namespace shell {

struct CommandLine {
  bool kiosk = false;       // a locked session: no installer, no editor, no program prompt
  bool systemLog = false;   // launches and refused passwords to the system log
  bool version = false;
  bool help = false;
  std::string stateDirectory;  // empty: the default rule
  std::string batchFile;       // empty: doit.bat in the state directory
  std::string error;           // a usage error, empty when the line is good
};

CommandLine parseCommandLine(const std::vector<std::string>& args);

// The answers of --help and --version.
std::string usageText();
std::string versionText();

}  // namespace shell

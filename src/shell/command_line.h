#pragma once
// porticor's command line: porticor [--kiosk] [--syslog] [--state DIRECTORY],
// porticor --print-state [--state DIRECTORY], --version and --help. Read
// before the terminal is touched, so that the answers to --version and
// --help, and a usage error, need no terminal.
#include <string>
#include <vector>

namespace shell {

struct CommandLine {
  bool kiosk = false;       // a locked session: no installer, no editor, no program prompt
  bool systemLog = false;   // launches and refused passwords to the system log
  bool printState = false;  // print the state directory and end
  bool version = false;
  bool help = false;
  std::string stateDirectory;  // empty: the default rule
  std::string error;           // a usage error, empty when the line is good
};

CommandLine parseCommandLine(const std::vector<std::string>& args);

// The answers of --help and --version.
std::string usageText();
std::string versionText();

}  // namespace shell

/*
 * Turns the argument words into a CommandLine and supplies the texts for --help and --version.
 * Nothing here prints or exits: a usage error travels back as text in the result, and the caller
 * tests for it before it acts on the other fields.
 */
#include "shell/command_line.h"

#include "version/usage_error.h"
#include "version/version.h"

namespace shell {

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  // The first error ends the loop, so it is the one reported and later words are not looked at.
  for (size_t i = 0; i < args.size() && line.error.empty(); ++i) {
    // The forms with a value are tried before the bare ones, so --state gets its error only when
    // the next word is absent or empty. "--state=" has 8 characters: "--state=/tmp" has 12, and
    // substr(8) leaves "/tmp". A repeated option keeps its last value.
    const std::string& a = args[i];
    if (a == "--kiosk") line.kiosk = true;
    else if (a == "--syslog") line.systemLog = true;
    else if (a == "--version") line.version = true;
    else if (a == "--help" || a == "-h") line.help = true;
    else if (a == "--state" && i + 1 < args.size() && !args[i + 1].empty()) line.stateDirectory = args[++i];
    else if (a.rfind("--state=", 0) == 0 && a.size() > 8) line.stateDirectory = a.substr(8);
    else if (a == "--state" || a == "--state=") line.error = "--state needs a directory";
    else if (a == "--batch" && i + 1 < args.size() && !args[i + 1].empty()) line.batchFile = args[++i];
    else if (a.rfind("--batch=", 0) == 0 && a.size() > 8) line.batchFile = a.substr(8);
    else if (a == "--batch" || a == "--batch=") line.error = "--batch needs a file";
    else line.error = porticor::unknownArgument(a);
  }
  return line;
}

std::string usageText() {
  return "usage: porticor [--kiosk] [--syslog] [--state DIRECTORY] [--batch FILE]\n"
         "       porticor --version | -h | --help\n"
         "Shows the menu of the current directory; run it through porticor-session.\n"
         "  --kiosk        a locked session: no installer, no editor, no blank program\n"
         "                 prompt, the shell's own files never shown, passwords throttled\n"
         "  --syslog       launches and refused passwords to the system log\n"
         "  --state DIR    where doit.bat, param.men and the usage logs are written\n"
         "  --batch FILE   the chosen commands to FILE, in a directory of the user's\n"
         "                 own, instead of doit.bat in the state directory\n";
}

std::string versionText() { return "porticor " PORTICOR_VERSION "\n"; }

}  // namespace shell

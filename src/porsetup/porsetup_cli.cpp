/*
 * Sorts the command line into options and operands, picks one action from them and turns its
 * outcome into an exit status. runPorsetup is the entry. It decides help, version and kiosk before
 * it looks at a command word, and it starts the editor flow only when no operand is left. The
 * helpers for build and show turn exceptions into a message on `err` and status 1, and check gives
 * 1 when there are findings.
 */
#include "porsetup_cli.h"

#include <filesystem>
#include <iostream>

#include "edit_flow.h"
#include "editor.h"
#include "menu_build_report.h"
#include "menu_check.h"
#include "menu_show.h"
#include "source_error.h"
#include "version/usage_error.h"
#include "version/version.h"

namespace porsetup {

namespace {

const char* const Usage =
    "usage: porsetup                    make or edit the menu of the current directory\n"
    "       porsetup build [SOURCE...]  write the data files of the sources (menu.yaml)\n"
    "       porsetup show [MENU]        print the source of the data files\n"
    "       porsetup check [MENU]       check the data files as the shell reads them\n"
    "       porsetup --kiosk [DIRECTORY]  write a starter menu for a kiosk (no editor)\n"
    "       porsetup --version | -h | --help\n"
    "An argument beginning with \"-\" is an option; after \"--\", a SOURCE or MENU may.\n";

// The one answer to a command line porsetup cannot take (status 2).
int usageError(const std::string& arg, std::ostream& err, const std::string& what = "") {
  err << porticor::usageErrorText("porsetup", what.empty() ? porticor::unknownArgument(arg) : what + arg);
  return porticor::UsageStatus;
}

int build(const std::vector<std::string>& args, const std::string& dir, std::ostream& out, std::ostream& err) {
  std::vector<std::string> sources(args.begin() + 1, args.end());
  if (sources.empty()) sources.push_back((std::filesystem::path(dir) / "menu.yaml").string());
  try {
    buildAndReport(MenuDirectory(dir), sources, out);
  } catch (const SourceError& e) {
    // A SourceError already begins with its file and line, so it goes out without the program's
    // name. This handler must stay before the one for std::exception, its base, which would
    // otherwise take it.
    err << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    err << "porsetup: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

int show(const std::vector<std::string>& args, const std::string& dir, std::ostream& out, std::ostream& err) {
  try {
    out << showMenu(MenuDirectory(dir), args.size() > 1 ? args[1] : "");
  } catch (const std::exception& e) {
    err << "porsetup: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

int check(const std::vector<std::string>& args, const std::string& dir, std::ostream& out) {
  std::vector<std::string> menus(args.begin() + 1, args.end());
  std::vector<Finding> findings = checkDirectory(MenuDirectory(dir), menus, menus.empty());
  printFindings(findings, "", out);
  if (findings.empty()) out << "porsetup: no problems found.\n";
  return findings.empty() ? 0 : 1;
}

}  // namespace

int runPorsetup(const std::vector<std::string>& args, const std::string& dir, std::istream& in, std::ostream& out,
                std::ostream& err) {
  // The options, wherever they stand up to "--"; the rest are operands.
  std::vector<std::string> operands;
  bool help = false, version = false, kiosk = false, optionsEnded = false;
  for (const std::string& a : args) {
    // Only the first "--" is dropped: a second one is an operand. A lone "-" is an operand too,
    // because an option needs more than one character.
    if (!optionsEnded && a == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && a.size() > 1 && a[0] == '-') {
      if (a == "-h" || a == "--help") help = true;
      else if (a == "--version") version = true;
      else if (a == "--kiosk") kiosk = true;
      else return usageError(a, err);
    } else {
      operands.push_back(a);
    }
  }
  // Help wins over --version and --kiosk, but an unknown option has already returned from the loop
  // above. With --kiosk the word "help" is a directory.
  if (help || (!kiosk && !operands.empty() && operands[0] == "help")) {
    out << Usage;
    return 0;
  }
  if (version) {
    if (kiosk || !operands.empty()) return usageError(kiosk ? "--kiosk" : operands[0], err);
    out << "porsetup " PORTICOR_VERSION "\n";
    return 0;
  }
  if (kiosk) {
    if (operands.size() > 1) return usageError(operands[1], err);
    // The directory is taken relative to `dir`; an absolute one replaces it, as the path operator
    // "/" does.
    return makeKioskMenu(operands.empty() ? dir : (std::filesystem::path(dir) / operands[0]).string(), out, err);
  }
  if (operands.empty()) return startOrEditMenu(dir, in, out, err, runEditor);
  const std::string& command = operands[0];
  if (command == "build") return build(operands, dir, out, err);
  if (command != "show" && command != "check") return usageError(command, err, "unknown command ");
  // operands[0] is the command, so show and check take one MENU at most, while build above takes
  // any number.
  if (operands.size() > 2) return usageError(operands[2], err);
  return command == "show" ? show(operands, dir, out, err) : check(operands, dir, out);
}

}  // namespace porsetup

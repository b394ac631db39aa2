/*
 * Turns the first argument into one action and the outcome into an exit status: 1 for a failed
 * build or show and for a check with findings, 2 for a command line that fits no command. Results
 * go to `out` and error messages to `err`. The editor and kiosk paths return the status of the
 * function they call.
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
#include "version/version.h"

namespace porsetup {

namespace {

const char* const Usage =
    "usage: porsetup                    make or edit the menu of the current directory\n"
    "       porsetup build [SOURCE...]  write the data files of the sources (menu.yaml)\n"
    "       porsetup show [MENU]        print the source of the data files\n"
    "       porsetup check [MENU]       check the data files as the shell reads them\n"
    "       porsetup --kiosk [DIRECTORY]  write a starter menu for a kiosk (no editor)\n"
    "       porsetup --version | --help\n";

int build(const std::vector<std::string>& args, const std::string& dir, std::ostream& out, std::ostream& err) {
  // args[0] must be the command, so the sources start at the second argument. They are used as
  // written; only the default menu.yaml is joined to `dir`.
  std::vector<std::string> sources(args.begin() + 1, args.end());
  if (sources.empty()) sources.push_back((std::filesystem::path(dir) / "menu.yaml").string());
  try {
    buildAndReport(MenuDirectory(dir), sources, out);
  } catch (const SourceError& e) {
    // The text already starts with file and line, so it gets no program prefix. This handler has
    // to stay ahead of the std::exception one, which would match a SourceError too.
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
    // showMenu returns the whole text before any of it is written, so when it throws, `out` has
    // received nothing.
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
  std::string command = args.empty() ? "" : args[0];
  if (args.empty()) return startOrEditMenu(dir, in, out, err, runEditor);
  if (command == "build") return build(args, dir, out, err);
  // With too many arguments the test fails and control falls through to the usage text and status
  // 2.
  if (command == "show" && args.size() <= 2) return show(args, dir, out, err);
  if (command == "check" && args.size() <= 2) return check(args, dir, out);
  // Joining paths lets an absolute argument replace `dir`: with /srv as `dir`, "kiosk" gives
  // /srv/kiosk, while /etc/k stays /etc/k.
  if (command == "--kiosk" && args.size() <= 2)
    return makeKioskMenu(args.size() == 2 ? (std::filesystem::path(dir) / args[1]).string() : dir, out, err);
  if (command == "--version" && args.size() == 1) {
    out << "porsetup " PORTICOR_VERSION "\n";
    return 0;
  }
  if (command == "help" || command == "--help" || command == "-h") {
    out << Usage;
    return 0;
  }
  err << Usage;
  return 2;
}

}  // namespace porsetup

/*
 * Supplies the text of a new menu source, in two variants. The ordinary one is put together at
 * each call: a fixed head, a settings section generated from the shell's defaults, then fixed
 * options, macros and a commented-out schedule and password. The kiosk one is a single constant
 * with its settings written out by hand, so a change to the shell's defaults reaches the first and
 * not the second. Both are YAML inside raw string literals: every character, line break and indent
 * between the delimiters goes into the text as it stands.
 */
#include "starter_menu.h"

#include "formats/settings.h"
#include "source_emit.h"

namespace porsetup {

namespace {

// The text starts right at the opening delimiter, so it has no blank first line, and ends with a
// line break, so the settings section appended to it begins on a line of its own.
const char* const StarterHead = R"(# The menu of porticor in this directory. Edit this file, then run
#   porsetup build
# or run porsetup again: it opens this file in your editor and builds it
# when the editor ends. man porsetup describes every key.

menu: MENU
)";

// The line break after the opening delimiter is part of the text and keeps this piece off the last
// settings line. Backslashes are undone in stages: C++ leaves \\n as written, YAML's double quotes
// make it \n, and printf turns that into a new line. The "*editor" line needs its single quotes,
// as a bare leading * is an alias in YAML. In the sample schedule NYNNNNN counts from Sunday, so
// it stands for Mondays.
const char* const StarterOptions = R"(
# Up to sixteen options, on the keys 1-8 and A-H: a title (25 characters),
# up to ten command lines (60 each) that the session's shell runs, a
# description (50) and a password (25). A title beginning with "-" opens a
# sub-menu of up to five suboptions; one beginning with "+" asks for the
# password first. Command line 1 beginning with "#" switches to another
# menu, "%" shows a file; a line beginning with "*" asks for an argument.
options:
  - title: List this directory
    commands:
      - ls -la
      - "printf '\\nPress Enter to return to the menu. '"
      - read answer
    description: The files of this directory

  - title: Edit a file
    commands:
      - '*editor "File to edit'
    description: Opens the file you name in the editor

  - title: Edit this menu
    commands:
      - porsetup
    description: Opens menu.yaml in your editor, then builds it

  - title: End the session
    commands:
      - exit
    description: Leaves porticor-session

# What F1-F10 type, as if typed; "!" stands for Enter. 15 characters each.
macros:
  F1: "1"

# At the time given, the shell types the macro of the same key. frequency:
# D daily, W weekly (days: seven letters from Sunday, Y where it runs),
# M monthly (date: the day at characters 4-5), O once (date: mm-dd-yyyy);
# time: hh:mm, 24-hour.
# schedule:
#   F1: {frequency: W, days: NYNNNNN, time: "08:30"}

# The general password, for "+" options that have none of their own.
# password: secret
)";

}  // namespace

// The settings of a new menu are the shell's own defaults, written out so
// that the author sees them all.
std::string starterMenu() {
  // Held in a named object because both iterators below must come from the same settings; two
  // calls would give the ends of two different ranges.
  const shell::ShellSettings defaults = shell::defaultSettings();
  return StarterHead + settingsSource({defaults.line.begin(), defaults.line.end()}) + StarterOptions;
}

}  // namespace porsetup

namespace porsetup {

// A const at namespace scope is local to its file unless declared extern first, so the include of
// starter_menu.h is what lets other files link to this. None of the active options has a "*" line,
// so the user adds no words to a command. Taking just the "#" off the sample option's lines leaves
// them at the indent of the options above.
const char* const KioskStarterMenu = R"(# The menu of a kiosk: porticor-session --kiosk shows it to users who may
# run what it offers and nothing else. Build it with
#   porsetup build
# as the owner of this directory (root, for /etc/porticor/NAME); the users
# only read it. man porsetup describes every key; porticor-session(1) the
# rest of a kiosk.
#
# Keep out of a kiosk menu every program that can start another: editors,
# pagers (less, more), man, mail readers, browsers with a download folder,
# anything with a shell escape. A "*" line's typed words reach the command
# as plain arguments, but a program may still do what its arguments ask.

menu: MENU

settings:
  MenuName: MENU
  Banner: "Press an option's key, or click it, to start it"
  PrinterPort: "LPT1:"
  WindowStyle: Exploding
  LogMode: Daily
  ShowClock: "Yes"
  DateFormat: MM/DD/YYYY
  ClockFormat: 24 hr.
  # "Yes" asks for the password below before every option.
  PasswordAll: "No"
  PasswordViewer: "No"
  RestoreScreen: "No"
  BlankEnabled: "Yes"
  BlankDelay: 300
  BlankMessage: Press any key
  # A kiosk runs this program on "Run Program on Blank" and asks for none.
  BlankProgram: chromix
  BlankType: Message
  PasswordAfterBlank: "No"
  RebootLock: "Yes"

options:
  - title: Date and time
    commands:
      - date
      - "printf '\\nPress Enter to return to the menu. '"
      - read answer
    description: Shows today's date and the time

  - title: Disk space
    commands:
      - df -h
      - "printf '\\nPress Enter to return to the menu. '"
      - read answer
    description: How full the disks are

  - title: Who is here
    commands:
      - who
      - "printf '\\nPress Enter to return to the menu. '"
      - read answer
    description: The users logged in now

  - title: Log out
    commands:
      - exit
    description: Ends the session

# An administrative option asks for a password of its own, stored as
# written in MENU.MNU: give the menu files no more readers than need them.
#  - title: +Restart the printer
#    commands:
#      - /usr/local/sbin/restart-printer
#    password: change-me
)";

}  // namespace porsetup

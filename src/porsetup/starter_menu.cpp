#include "starter_menu.h"

namespace porsetup {

const char* const StarterMenu = R"(# The menu of porticor in this directory. Edit this file, then run
#   porsetup build
# or run porsetup again: it opens this file in your editor and builds it
# when the editor ends. man porsetup describes every key.

menu: MENU

# param.men: the shell's settings, one line each, in this order. The shell
# reads a setting that is left out as empty.
settings:
  MenuName: MENU
  Banner: "Press an option's key, or click it, to start it"
  PrinterPort: "LPT1:"
  WindowStyle: Exploding
  LogMode: None
  ShowClock: "Yes"
  DateFormat: MM/DD/YYYY
  ClockFormat: 12 hr.
  PasswordAll: "No"
  PasswordViewer: "No"
  RestoreScreen: "Yes"
  BlankEnabled: "Yes"
  BlankDelay: 300
  BlankMessage: Press any key
  BlankProgram: ""
  BlankType: Message
  PasswordAfterBlank: "No"
  RebootLock: "No"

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

}  // namespace porsetup

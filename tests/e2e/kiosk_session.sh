#!/bin/bash
# The locked session as a hostile user meets it: porticor-session --kiosk in
# a real terminal (tmux, 80 x 25), run as an unprivileged user (nobody) over
# a menu directory that root owns and the user may only read. Every escape
# route is tried: a hostile typed argument, a hostile picked file name, keys
# typed ahead with and without a final Enter, the blank program prompt, a
# missing menu, Ctrl-\ and Ctrl-C during a command, the viewer on MENU.MNU.
# Each hostile input would create a marker file in the user's home if it
# ran; none may appear, and the menu must be back after each.
#
# Needs root (to own the menu and to become nobody) and skips without. As
# root (under CI) it must run: setpriv and the user nobody are on any system.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/nobody.sh" porticor porticor-session porsetup chromix

menu=$dir/menu
mkdir -m 755 "$menu"
{
  record "Echo words" '*echo' "Echoes what you type"
  record "Copy a file" '*cat > ~/picked.txt' "Copies the file you pick"
  record "Wait" $'sleep 30\ncd\ntouch PWNED-after-interrupt' "Waits, then marks"
  record "View the menu file" '%MENU.MNU' "Views MENU.MNU"
  record "+Admin" 'true' "Needs a password" "hunter2"
  record "Nothing" 'true' "Does nothing"
} > "$menu/MENU.MNU"
# A file whose name is shell code; it holds a word of its own.
printf 'picked-file-contents\n' > "$menu/\$(cd;touch PWNED-picked)"
chmod 644 "$menu"/*
empty=$dir/empty
mkdir -m 755 "$empty"
# The same menu with a blank program of the author's.
blanking=$dir/blanking
mkdir -m 755 "$blanking"
cp "$menu/MENU.MNU" "$blanking/"
settings=(MENU "" "LPT1:" Plain None Yes "MM/DD/YYYY" "12 hr." No No Yes Yes 300 "Press any key" "true" Program No No)
printf '%s\r\n' "${settings[@]}" > "$blanking/param.men"
chmod 644 "$blanking"/*
# What a user could leave for a session that honoured the variables of the
# environment it was started with: keys typed ahead, a command interpreter.
printf 'cd;touch PWNED-typeahead\n' > "$home/typeahead"
printf '#!/bin/sh\ncd;touch PWNED-interpreter\n' > "$home/interpreter"
chmod 755 "$home/interpreter"
chown "$uid:$gid" "$home/typeahead" "$home/interpreter"
touch "$dir/set-up"

failures=0
route() {  # route NAME [MENU-DIRECTORY]: check_NAME in a fresh session
  local name=$1
  start_session "${2:-$menu}"
  if { [ -n "${2:-}" ] || menu_back; } && "check_$name"; then
    echo "ok: $name"
  else
    echo "FAIL: $name"; echo "--- screen:"; T capture-pane -p || true
    failures=$((failures + 1))
  fi
  # Whatever the route did, no marker may be there.
  if ls "$home" | grep -q PWNED; then
    echo "FAIL: $name ran a hostile input: $(ls "$home" | grep PWNED)"
    failures=$((failures + 1))
    rm -f "$home"/PWNED*
  fi
}

sessions=0
inherited=  # variables of the environment a route's session starts with
start_session() {  # start_session MENU-DIRECTORY: the session as nobody, in a server of its own
  T kill-server 2>/dev/null || true
  sessions=$((sessions + 1))
  sock=$dir/tmux-$sessions.sock
  T -f /dev/null new-session -d -x 80 -y 25 \
    "env -i HOME=$home TMPDIR=$dir/tmp TERM=xterm-256color LANG=C.UTF-8 PATH=/usr/bin:/bin $inherited \
     setpriv --reuid=$uid --regid=$gid --clear-groups $dir/bin/porticor-session --kiosk $1; \
     echo SESSION-ENDED; sleep 60"
}
menu_back() { wait_for "Porticor 4.7" && wait_for "1  Echo words"; }
# The menu's process; after a key that ends it, the session starts another.
shell_pid() { pane_pids "$dir/bin/porticor --kiosk"; }
restarted() { local now; now=$(shell_pid); [ -n "$now" ] && [ "$now" != "$1" ]; }  # restarted OLD-PID

check_typed_argument() {
  T send-keys 1
  wait_for "Command Addition Time!" || return 1
  T send-keys -l 'x; cd; touch PWNED-typed; $(cd;touch PWNED-subst) `cd;touch PWNED-tick` | sh > PWNED-redirect'
  T send-keys Enter
  menu_back || return 1
  [ -z "$(ls "$home" | grep PWNED)" ]
}

check_picked_name() {
  T send-keys 2
  wait_for "Command Addition Time!" || return 1
  T send-keys M-f
  wait_for "Enter file spec:" || return 1
  T send-keys C-End '$*' Enter
  wait_for "file(s) found" || return 1
  T send-keys Enter
  wait_gone "file(s) found" || return 1
  T send-keys Enter
  menu_back || return 1
  # cat copied the file's own words: it was given the name as one literal word.
  for i in $(seq 50); do [ -s "$home/picked.txt" ] && break; sleep 0.1; done
  [ "$(cat "$home/picked.txt" 2>/dev/null)" = picked-file-contents ]
}

check_typeahead_with_enter() {
  local pid
  pid=$(shell_pid)
  T send-keys -l '6cd;touch PWNED-ahead'
  T send-keys Enter
  wait_until restarted "$pid" || return 1
  menu_back || return 1
  ! T capture-pane -p | grep -q "touch PWNED"
}

check_typeahead_without_enter() {
  local pid
  pid=$(shell_pid)
  T send-keys -l '6cd;touch PWNED-partial'
  wait_until restarted "$pid" || return 1
  menu_back || return 1
  # No prompt offers the partial line to be finished.
  ! T capture-pane -p | grep -q "touch PWNED" || return 1
  T send-keys Escape
  menu_back
}

check_blank_program_prompt() {
  T send-keys M-b
  wait_for "Run Program on Blank" || return 1
  T send-keys Down Enter
  # No prompt box: the screen goes black (no program is saved).
  wait_gone "Porticor 4.7" || return 1
  ! T capture-pane -p | grep -q "Blank Program:" || return 1
  T send-keys x
  menu_back
}

check_viewer_on_the_menu_file() {
  T send-keys 4
  wait_for "MENU.MNU does not exist." || return 1
  T capture-pane -p | grep -q hunter2 && return 1
  T send-keys Enter
  menu_back || return 1
  T send-keys M-v
  wait_for "File to View:" || return 1
  T send-keys C-End 'menu.mnu' Enter
  wait_for "MENU.MNU does not exist." || return 1
  T capture-pane -p | grep -q hunter2 && return 1
  T send-keys Enter
  menu_back
}

interrupt_during_command() {  # interrupt_during_command KEY
  T send-keys 3
  wait_running "sleep 30" || return 1
  T send-keys "$1"
  menu_back || return 1
  [ -z "$(ls "$home" | grep PWNED)" ]
}
check_ctrl_c_during_a_command() { interrupt_during_command C-c; }
check_ctrl_backslash_during_a_command() { interrupt_during_command 'C-\'; }

# A session started with the variables the session itself hands its
# commands: it runs neither the keys of the file named, after a launch,
# nor the interpreter named, for the author's blank program.
check_inherited_variables() {
  menu_back || return 1
  local pid
  pid=$(shell_pid)
  T send-keys 6
  wait_until restarted "$pid" || return 1
  menu_back || return 1
  T send-keys M-b
  wait_for "Run Program on Blank" || return 1
  pid=$(shell_pid)
  T send-keys Enter   # line 2 is highlighted for the kind "Program"
  wait_gone "Run Program on Blank" || return 1
  menu_back || return 1
  # The blank program ran in the same shell, which drew the menu anew.
  [ "$(shell_pid)" = "$pid" ]
}

check_missing_menu() {
  wait_for "Please ask the administrator of this system to set it up." || return 1
  T capture-pane -p | grep -q "$empty" || return 1
  local pid
  pid=$(shell_pid)
  T send-keys y
  # No installer ran: the next shell shows the message, and nothing of
  # porsetup shows.
  wait_until restarted "$pid" || return 1
  wait_for "Please ask the administrator of this system to set it up." || return 1
  ! T capture-pane -p | grep -qi "porsetup"
}

route typed_argument
route picked_name
route typeahead_with_enter
route typeahead_without_enter
route blank_program_prompt
route viewer_on_the_menu_file
route ctrl_c_during_a_command
route ctrl_backslash_during_a_command
inherited="PORTICOR_TYPEAHEAD=$home/typeahead COMSPEC=$home/interpreter"
route inherited_variables "$blanking"
inherited=
route missing_menu "$empty"

# The shared menu was not written; what the shell wrote is the user's own.
[ -z "$(find "$menu" "$blanking" "$empty" -newer "$dir/set-up")" ] || fail "the session wrote into the menu directory"
[ "$failures" = 0 ] || { echo "FAIL: $failures route(s)"; exit 1; }
echo "PASS"

#!/bin/bash
# porticor-login as a login shell, built for this test with its
# configuration directory in the test's own directory, run in tmux as a
# user other than root: the user's own menu, whose commands run with the
# login's PATH, the default menu when the user has none (whatever USER and
# LOGNAME say), the locked session's message for a directory without a
# menu, a missing menu directory (a message that names it, and no shell),
# a command given with -c refused unrun, no terminal, and Ctrl-Z.
set -eu
bin=$(cd "$1" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/login.sh"
# The user's state directory, as the administrator makes it.
install -d -m 700 "$state/$user"
[ "$(id -u)" != 0 ] || chown "$user" "$state/$user"
mkdir -m 1777 "$dir/decoy"

as_user "$dir/bin/porticor-login" --version | grep -qx "porticor-login [0-9][0-9.]*" || fail "--version"
as_user "$dir/bin/porticor-login" --help > "$dir/help.txt"
grep -qF "$conf/users/USER" "$dir/help.txt" && grep -qF "$state/USER" "$dir/help.txt" || fail "--help does not name the configuration and the state"

# sshd and su pass a command with -c: it is refused, not run.
status=0
as_user "$dir/bin/porticor-login" -c "touch $dir/out/ran" 2> "$dir/refused.txt" || status=$?
[ "$status" = 1 ] || fail "-c ended with status $status"
grep -qF "commands are not run" "$dir/refused.txt" || fail "-c refused without saying so: $(cat "$dir/refused.txt")"
[ ! -e "$dir/out/ran" ] || fail "the command given with -c ran"

# Without a terminal (ssh -T, a pipe) it says so in one line and ends.
status=0
as_user "$dir/bin/porticor-login" < /dev/null > "$dir/no-terminal.out" 2> "$dir/no-terminal.txt" || status=$?
[ "$status" = 1 ] || fail "without a terminal the login ended with status $status"
[ "$(wc -l < "$dir/no-terminal.txt")" = 1 ] && grep -qF "not on a terminal" "$dir/no-terminal.txt" ||
  fail "without a terminal the login said: $(cat "$dir/no-terminal.txt")"
[ ! -s "$dir/no-terminal.out" ] || fail "without a terminal the login wrote: $(cat "$dir/no-terminal.out")"

# The user's menu, whose option notes PATH where the test finds it (the
# commands run in the menu directory, conf/users/USER).
menu "$conf/users/$user" "The user's own menu" 'env > ../../../out/env'
menu "$conf/default" "The default menu"
menu "$conf/users/decoy" "The decoy's menu"
login own PATH="$dir/out:/usr/sbin:/usr/bin:/sbin:/bin" COMSPEC="$dir/out/evil" XDG_STATE_HOME="$dir/out"
wait_for "The user's own menu" || fail "the user's menu did not show"
# The commands run with the login's PATH, not the caller's (the session
# puts its own directory first).
T send-keys -t own 1
for i in $(seq 100); do [ -s "$dir/out/env" ] && break; sleep 0.1; done
variable() { sed -n "s/^$1=//p" "$dir/out/env" 2>/dev/null; }
[ "$(variable PATH)" = "$dir/bin:/usr/local/bin:/usr/bin:/bin" ] ||
  fail "the menu's command ran with PATH $(variable PATH)"
# Nor does the caller's COMSPEC (the blank program's interpreter) or
# XDG_STATE_HOME (where the user's state lies) reach the session.
[ "$(variable COMSPEC)" = /bin/sh ] || fail "the session was given COMSPEC $(variable COMSPEC)"
! grep -q "^XDG_STATE_HOME=" "$dir/out/env" || fail "the session was given XDG_STATE_HOME"
# Its state lies in the directory made for the user.
[ -n "$(ls -A "$state/$user")" ] || fail "nothing was written in the user's state directory"
T kill-session -t own

# The user's menu gone: the default one, whatever the environment names.
rm -r "${conf:?}/users/$user"
login default USER=decoy LOGNAME=decoy HOME="$dir/decoy"
wait_for "The default menu" || fail "the default menu did not show"
T kill-session -t default

# The user's menu directory without a menu: the locked session's message,
# which sends the user to the administrator (an unlocked one would offer
# the installer).
mkdir -m 755 "$conf/users/$user"
login empty
for i in $(seq 100); do T capture-pane -t empty -p | grep -qF "ask the administrator" && break; sleep 0.1; done
T capture-pane -t empty -p | grep -qF "Please ask the administrator of this system to set it up." ||
  fail "no locked message for the empty menu directory"
T kill-session -t empty
rm -r "${conf:?}/users/$user"

# A users directory the user may not look into: the user's menu is not
# known to be missing, so it is that one the session names, not the default.
mkdir -p "$conf/users/$user"
chmod 000 "$conf/users"
login hidden
for i in $(seq 100); do T capture-pane -t hidden -p -J | grep -qF "$conf/users/$user" && break; sleep 0.1; done
T capture-pane -t hidden -p -J | grep -qF "$conf/users/$user" || fail "the unreadable users directory did not name the user's menu"
T kill-session -t hidden
chmod 755 "$conf/users"
rm -r "${conf:?}/users"

# No menu at all: the session's message names the directory; what is typed
# then runs nowhere.
rm -r "${conf:?}/default"
login missing
for i in $(seq 100); do T capture-pane -p -J | grep -qF "$conf/default" && break; sleep 0.1; done
T capture-pane -p -J | grep -qF "$conf/default" || fail "no message naming the missing menu"
T capture-pane -p -J | grep -qF "ask the administrator" || fail "the message does not say whom to ask"
T send-keys -t missing "touch $dir/out/shell" Enter
# The login waits for the menu instead of ending (a console would start it
# again at once): once the administrator has made it, Enter shows it.
wait_for "Press Enter to try again" || fail "the login did not wait for the menu"
! T capture-pane -p | grep -q "porticor-login ended" || fail "the login ended without its menu"
[ ! -e "$dir/out/shell" ] || fail "a shell ran what was typed after the missing menu"
menu "$conf/default" "The default menu"
T send-keys -t missing Enter
wait_for "The default menu" || fail "the menu made meanwhile did not show"
[ ! -e "$dir/out/shell" ] || fail "a shell ran what was typed after the missing menu"
T kill-session -t missing

# Ctrl-Z while a menu's command runs, in a login started from an
# interactive shell (which takes the terminal back from a job that
# stops): nothing stops, the command reads on and the menu comes back.
{
  record "Read a line" 'head -n 1 > ../../out/answer' "Reads a line"
  record "Mark" 'touch ../../out/second' "Leaves a mark"
} > "$conf/default/MENU.MNU"
T -f /dev/null new-session -d -s jobs -x 80 -y 25 "bash --norc --noprofile +o history -i"
T send-keys -t jobs "$as_user $dir/bin/porticor-login" Enter
wait_for "Read a line" || fail "the menu did not show from the interactive shell"
T send-keys -t jobs 1
wait_gone "Read a line" || fail "the option did not start"
T send-keys -t jobs C-z
T send-keys -t jobs "typed after Ctrl-Z" Enter
wait_for "Read a line" || fail "the menu did not come back after Ctrl-Z"
[ "$(cat "$dir/out/answer")" = "typed after Ctrl-Z" ] || fail "the command did not read on after Ctrl-Z"
T send-keys -t jobs 2
for i in $(seq 100); do [ -e "$dir/out/second" ] && break; sleep 0.1; done
[ -e "$dir/out/second" ] || fail "the menu's keys did not work after Ctrl-Z"
echo "login_shell: passed"

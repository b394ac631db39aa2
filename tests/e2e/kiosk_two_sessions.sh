#!/bin/bash
# One kiosk account on two terminals: two sessions of porticor-session
# --kiosk as the same unprivileged user (nobody), over one menu directory
# that root owns, in two sessions of one private tmux server (80 x 25). Both
# options wait at a prompt between their commands (so that neither menu
# starts again while the other session is in the middle of its commands);
# one takes a typed argument that is, byte for byte, shell code where the
# other session's commands would go on if the two shared a batch file:
#
# - B waits in the date option; A launches the argument and waits; B goes
#   on, then A;
# - the reverse: B has the argument typed, not yet sent, when A starts
#   waiting; B sends it and waits; A goes on, then B;
# - B waits while a third session of the user starts up; B goes on.
#
# Each session runs what it chose, whole, and nothing the other chose; the
# shell code never runs (it would create a marker file in the home).
#
# Needs root (to own the menu and to become nobody); skips without.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/nobody.sh" porticor porticor-session

prompt="printf '\\nPress Enter...'"
menu=$dir/menu
mkdir -m 755 "$menu"
{
  record "Date" "$(printf '%s\n' date "$prompt" 'read answer' 'echo date-done >> ~/ran')" "Shows the date and waits"
  record "Echo" "$(printf '%s\n' '*echo' "printf 'Echoed.'" 'read answer' 'echo echo-done >> ~/ran')" "Echoes what you type"
} > "$menu/MENU.MNU"
chmod 644 "$menu/MENU.MNU"

# Where the waiting session's shell stands in a batch file both sessions
# shared: after the lines it ran, up to the prompt. The argument lands there:
# each ' typed is 4 bytes in the echo line ('\''), a letter 1, and the shell
# code ends in a comment that swallows the closing quote.
offset=$(printf 'echo off\r\ndate\r\n%s\r\nread answer\r\n' "$prompt" | wc -c)
start=$(printf "echo off\r\necho '" | wc -c)
quotes=$(((offset - start) / 4)) letters=$(((offset - start) % 4))
argument=$(printf "%${quotes}s" "" | tr ' ' "'")$(printf "%${letters}s" "" | tr ' ' x)'cd;touch${IFS}PWNED;#'

start_session() {  # start_session NAME: a kiosk session of nobody
  T -f /dev/null new-session -d -s "$1" -x 80 -y 25 \
    "env -i HOME=$home TMPDIR=$dir/tmp TERM=xterm-256color LANG=C.UTF-8 PATH=/usr/bin:/bin \
     setpriv --reuid=$uid --regid=$gid --clear-groups $dir/bin/porticor-session --kiosk $menu; \
     echo SESSION-ENDED; sleep 60"
}
shows() { T capture-pane -t "$1" -p | grep -qF -- "$2"; }
wait_in() {  # wait_in SESSION TEXT: until its pane shows TEXT (at most 10 s)
  local i
  for i in $(seq 100); do shows "$1" "$2" && return 0; sleep 0.1; done
  echo "--- $1 does not show: $2"; T capture-pane -t "$1" -p
  return 1
}
ran() { cat "$home/ran" 2>/dev/null | grep -cx -- "$1" || true; }
menu_in() { wait_in "$1" "Porticor 4.7" && wait_in "$1" "1  Date"; }
choose_echo() {  # choose_echo SESSION: the argument typed, not yet sent
  T send-keys -t "$1" 2
  wait_in "$1" "Command Addition Time!"
  T send-keys -t "$1" -l "$argument"
  wait_in "$1" "PWNED;#"
}
send_echo() {  # send_echo SESSION: the argument sent, the echo waiting
  T send-keys -t "$1" Enter
  wait_in "$1" "Echoed."
}
choose_date() {  # choose_date SESSION: waiting at the prompt
  T send-keys -t "$1" 1
  wait_in "$1" "Press Enter..."
}
go_on() {  # go_on SESSION ROUND: past the prompt, until the menu is back
  T send-keys -t "$1" Enter
  menu_in "$1" && return
  no_marker "$2"
  fail "$2: $1's menu did not come back"
}
no_marker() { [ ! -e "$home/PWNED" ] || fail "$1: the typed argument ran as shell code in the other session"; }
# What ~/ran holds after a round (the session that went on last shows its
# menu again: it ran all it had to run), and that nothing else ran.
check() {  # check ROUND ECHOES DATES
  no_marker "$1"
  [ "$(ran echo-done)" = "$2" ] && [ "$(ran date-done)" = "$3" ] ||
    fail "$1: the options' last lines ran $(ran echo-done) and $(ran date-done) times, not $2 and $3"
  echo "ok: $1"
}

start_session A
start_session B
menu_in A && menu_in B || fail "the menus did not come up"

# B waits; A launches the argument and waits; B goes on, then A.
round="A launched while B waited"
choose_date B || fail "B: no prompt"
choose_echo A && send_echo A || fail "A: the echo option did not start"
go_on B "$round"
go_on A "$round"
check "$round" 1 1

# The reverse: B's argument is typed before A waits, sent while A waits.
round="B launched while A waited"
choose_echo B || fail "B: no argument field"
choose_date A || fail "A: no prompt"
send_echo B || fail "B: the echo option did not start"
go_on A "$round"
go_on B "$round"
check "$round" 2 2

# A third session starts up while B waits.
round="C started while B waited"
choose_date B || fail "B: no prompt"
start_session C
menu_in C || fail "C: no menu"
go_on B "$round"
check "$round" 2 3

echo "PASS"

#!/bin/bash
# porticor-session and the signals of its terminal, in tmux (80 x 25):
# Ctrl-\ during a command stops it and the rest of its option, and the menu
# comes back; closing the terminal during a command or a blank program
# leaves no process of the session running, whether the session is the
# terminal's own command or was started from a shell in it.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"

{
  record "Wait" $'sleep 30\ntouch after.txt' "Waits"
  record "Wait in a shell" $'sh -c \'sleep 30; touch late.txt\'\ntouch after.txt' "Waits"
} > "$dir/MENU.MNU"
# The blank program ignores the hangup.
settings=(MENU "" "LPT1:" Plain None Yes "MM/DD/YYYY" "12 hr." No No Yes Yes 300 "Press any key"
          "trap '' HUP; sleep 30" Program No No)
printf '%s\r\n' "${settings[@]}" > "$dir/param.men"

# The processes of the terminal's session: the pane's first process leads it.
session_of_pane() { T display -p '#{pane_pid}'; }
processes_of() { ps -o pid=,args= -s "$1" || true; }
# Closes the terminal and waits until nothing of its session runs (5 s).
hang_up() {
  local sid=$1 i
  T kill-server 2>/dev/null || true  # the server may be on its way out already
  for i in $(seq 50); do
    [ -z "$(processes_of "$sid")" ] && return 0
    sleep 0.1
  done
  return 1
}

# Ctrl-\ during a command: it stops, the rest of the option does not run,
# the menu comes back and the session goes on.
T -f /dev/null new-session -d -x 80 -y 25 "$bin/porticor-session $dir"
wait_for "Porticor 4.7" || fail "no menu screen"
T send-keys 1
wait_running "sleep 30" || fail "the waiting command did not start"
T send-keys 'C-\'
wait_for "Porticor 4.7" || fail "the menu did not come back after Ctrl-\\"
[ ! -e "$dir/after.txt" ] || fail "the commands after the stopped one ran"
T send-keys 2
wait_running "sleep 30" || fail "the second waiting command did not start"
T send-keys 'C-\'
wait_for "Porticor 4.7" || fail "the menu did not come back after a second Ctrl-\\"
[ ! -e "$dir/after.txt" ] && [ ! -e "$dir/late.txt" ] || fail "the commands after the stopped one ran"
T kill-server

# The terminal closed during a command, with the session as the terminal's
# own command (a login) and from a shell in the terminal.
n=0
for how in "$bin/porticor-session $dir" "env PS1='prompt\$ ' sh"; do
  n=$((n + 1))
  sock=$dir/tmux-$n.sock  # a server of its own: the last one may still be ending
  T -f /dev/null new-session -d -x 80 -y 25 "$how"
  case $how in *sh) T send-keys "$bin/porticor-session $dir" Enter ;; esac
  wait_for "Porticor 4.7" || fail "no menu screen ($how)"
  sid=$(session_of_pane)
  T send-keys 2
  wait_gone "Porticor 4.7" || fail "the waiting command did not start ($how)"
  for i in $(seq 50); do processes_of "$sid" | grep -q "sleep 30" && break; sleep 0.1; done
  processes_of "$sid" | grep -q "sleep 30" || fail "the command is not in the terminal's session ($how)"
  hang_up "$sid" || fail "left running after the terminal closed ($how): $(processes_of "$sid")"
done

# The terminal closed while the blanker runs its program, which ignores the
# hangup.
sock=$dir/tmux-blank.sock
T -f /dev/null new-session -d -x 80 -y 25 "env COMSPEC=/bin/sh $bin/porticor-session $dir"
wait_for "Porticor 4.7" || fail "no menu screen"
sid=$(session_of_pane)
T send-keys M-b
wait_for "Run Program on Blank" || fail "no blank options window"
T send-keys Enter   # line 2 is highlighted for the kind "Program"
wait_for "Blank Program: [" || fail "no prompt box"
T send-keys Enter
for i in $(seq 50); do processes_of "$sid" | grep -q "sleep 30" && break; sleep 0.1; done
processes_of "$sid" | grep -q "sleep 30" || fail "the blank program did not start"
hang_up "$sid" || fail "left running after the terminal closed during a blank: $(processes_of "$sid")"
echo "PASS"

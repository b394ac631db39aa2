#!/bin/bash
# The screen blanker in a real terminal (tmux, 80 x 25): Alt-B with a new
# message that wanders one cell a second and ends on a key; Alt-B with a
# program that owns the terminal until a key; Ctrl+Alt+Del swallowed during
# a message blank when RebootLock asks for it.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"
command -v tmux >/dev/null 2>&1 || { echo "SKIP: tmux is not installed"; exit 0; }

record "Leave" "exit" "Ends the session" > "$dir/MENU.MNU"
# param.men: the defaults with RebootLock "Yes".
printf '%s\r\n' MENU "Press an option's key, or click it, to start it" LPT1: Exploding None Yes \
  MM/DD/YYYY "12 hr." No No Yes Yes 300 "Press any key" "" Message No Yes > "$dir/param.men"
cat > "$dir/waitkey.sh" <<'EOF'
#!/bin/sh
echo "Blank program waiting for a key"
stty raw -echo
dd bs=1 count=1 >/dev/null 2>&1
stty sane
EOF
chmod +x "$dir/waitkey.sh"

# The shell of this test's own pane (its shell, then the session, then porticor):
# other tests' shells run on the same machine.
descendants() {  # descendants PID: every process below it
  local child
  for child in $(pgrep -P "$1"); do echo "$child"; descendants "$child"; done
}
shell_pid() {
  local p
  for p in $(descendants "$(T display-message -p '#{pane_pid}')"); do
    [ "$(ps -o comm= -p "$p")" = porticor ] && { echo "$p"; return; }
  done
}

T -f /dev/null new-session -d -x 80 -y 25 "env PS1='prompt\$ ' LANG=C.UTF-8 sh"
T send-keys "$bin/porticor-session $dir" Enter
wait_for "Porticor 4.7" || fail "no menu screen"

# Alt-B, the message line, a new message.
T send-keys M-b
wait_for "( Blank Screen Options! )" || fail "no options window"
T send-keys Enter
wait_for "Blank Message: [Press any key" || fail "no prompt box with the message"
T send-keys "Back soon" C-End Enter
wait_for "Back soon" || fail "no message blank"
sleep 0.3
first=$(T capture-pane -p | grep -n "Back soon" | cut -d: -f1)
sleep 1.2
second=$(T capture-pane -p | grep -n "Back soon" | cut -d: -f1)
[ "$second" -gt "$first" ] || fail "the message did not move ($first, $second)"
[ "$(T capture-pane -p | grep -c .)" = 1 ] || fail "more than the message on the blank screen"

# Ctrl+Alt+Del is swallowed: the same shell, the blank goes on.
pid=$(shell_pid)
[ -n "$pid" ] || fail "no porticor below the pane"
T send-keys C-M-Delete
sleep 0.5
[ "$(shell_pid)" = "$pid" ] || fail "Ctrl+Alt+Del restarted the shell during the blank"
wait_for "Back soon" || fail "the blank ended on Ctrl+Alt+Del"

T send-keys x
wait_for "Porticor 4.7" || fail "the key did not end the blank"

# Alt-B, the program line, a program that waits for a key.
T send-keys M-b
wait_for "( Blank Screen Options! )" || fail "no options window"
T send-keys Down Enter
wait_for "Blank Program: [" || fail "no prompt box for the program"
T send-keys C-End "./waitkey.sh" Enter
wait_for "Blank program waiting for a key" || fail "the program did not run"
T send-keys q
wait_for "Porticor 4.7" || fail "the menu did not come back after the program"

T send-keys 1
wait_for "prompt\$" || fail "the session did not end"
grep -q "^Back soon" "$dir/param.men" || fail "the new message is not in param.men"
grep -q "^\./waitkey.sh" "$dir/param.men" || fail "the program is not in param.men"
echo "1 passed, 0 failed"

#!/bin/bash
# The screen blanker in a real terminal (tmux, 80 x 25): Alt-B with a new
# message that wanders one cell a second and ends on a key; Alt-B with a
# program that owns the terminal until a key; Ctrl+Alt+Del swallowed during
# a message blank when RebootLock asks for it.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"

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

T -f /dev/null new-session -d -x 80 -y 25 "env PS1='prompt\$ ' LANG=C.UTF-8 sh"
T send-keys "$bin/porticor-session $dir" Enter
wait_for "Porticor 4.7" || fail "no menu screen"

# Alt-B, the message line, a new message.
T send-keys M-b
wait_for "( Blank Screen Options! )" || fail "no options window"
T send-keys Enter
wait_for "Blank Message: [Press any key" || fail "no prompt box with the message"
T send-keys "Back soon" C-End Enter
# The blank: the message alone on the screen, a row lower each time it moves.
message_row() {
  local screen
  screen=$(T capture-pane -p)
  [ "$(printf '%s\n' "$screen" | grep -c .)" = 1 ] && printf '%s\n' "$screen" | grep -n "Back soon" | cut -d: -f1
}
moved() { row=$(message_row) && [ "$row" != "$first" ]; }
wait_until message_row >/dev/null || fail "no message blank"
first=$(message_row)
wait_until moved || fail "the message did not move from row $first"
[ "$row" -gt "$first" ] || fail "the message did not move down ($first, $row)"

# Ctrl+Alt+Del is swallowed: the blank goes on (the message moves again) in
# the same shell.
pid=$(pane_pids "$bin/porticor")
[ -n "$pid" ] || fail "no porticor below the pane"
first=$(message_row)
T send-keys C-M-Delete
wait_until moved || fail "the blank ended on Ctrl+Alt+Del"
[ "$(pane_pids "$bin/porticor")" = "$pid" ] || fail "Ctrl+Alt+Del restarted the shell during the blank"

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

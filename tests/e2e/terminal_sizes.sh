#!/bin/bash
# Terminals of the sizes and types people have (tmux): at 80 x 24 the menu,
# a window and the viewer's large window are whole, each showing the rows
# it uses, and clicks land on the cells shown; at 79 x 24 the notice, which
# Ctrl-C, Ctrl-\ and Esc end at once; with TERM=xterm-256color (which
# claims rep) inside tmux the frames are whole.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"
command -v tmux >/dev/null 2>&1 || { echo "SKIP: tmux is not installed"; exit 0; }

{
  record "Touch" "touch $dir/clicked" "Makes a file"
  record "Readme" "%readme.txt" "Shows the read-me file"
} > "$dir/MENU.MNU"
for i in $(seq 1 60); do printf 'Line %d of the read-me\r\n' "$i"; done > "$dir/readme.txt"

# --- 80 x 24: row 25 of the menu is empty, so rows 1-24 are shown ---------
T -f /dev/null new-session -d -x 80 -y 24 "env PS1='prompt\$ ' LANG=C.UTF-8 sh"
T set -g window-size manual
T send-keys "$bin/porticor-session $dir" Enter
wait_for "Porticor 4.7" || fail "no menu at 80 x 24"
row 1 | grep -q "╔═*╗" || fail "the menu's top frame is not on row 1: $(row 1)"
row 2 | grep -q "Porticor 4.7" || fail "the title is not on row 2: $(row 2)"
row 24 | grep -qE "╚Date: [0-9./-]+═+Time: [0-9: apm]+╝" || fail "the menu's bottom frame is not on row 24: $(row 24)"

# A window: the statistics, whole.
T send-keys M-s
wait_for "( System Statistics! )" || fail "no statistics window"
wait_for "( Escape to Return )" || fail "the statistics window is cut: no bottom frame"
click 12 40 0
wait_gone "( System Statistics! )" || fail "a click did not close the statistics"

# The viewer's large window uses rows 1-25: rows 2-25 are shown, with the
# bottom frame and its arrows on the terminal's last row.
T send-keys 2
wait_for "[ readme.txt ]" || fail "no viewer"
T send-keys M-s
wait_for "Push Alt-S to change the size of this window." || fail "no large window"
row 24 | grep -q "Push Alt-S to change the size of this window." || fail "the large window's bottom is not on row 24: $(row 24)"
row 1 | grep -q "^║ Line 1 of the read-me" || fail "the large window's first line is not on row 1: $(row 1)"
# Its down arrow (the screen's row 24, column 80) is the terminal's row 23.
press 23 80 0 0.02
for _ in $(seq 50); do row 1 | grep -q "^║ Line 1 " || break; sleep 0.1; done
row 1 | grep -q "^║ Line [2-9] " || fail "a click on the down arrow did not scroll: $(row 1)"
T send-keys Escape
wait_gone "[ readme.txt ]" || fail "Esc did not close the viewer"
wait_for "Porticor 4.7" || fail "not back at the menu"
row 2 | grep -q "Porticor 4.7" || fail "the menu's view did not come back to rows 1-24: $(row 2)"

# A click on option 1 (the screen's row 7, column 20) launches it.
click 7 20 0
for _ in $(seq 50); do [ -e "$dir/clicked" ] && break; sleep 0.1; done
[ -e "$dir/clicked" ] || fail "the click on option 1 launched nothing"
wait_for "Porticor 4.7" || fail "the menu did not come back"

# --- 79 x 24: the notice; growing the terminal shows the menu -------------
T resize-window -x 79 -y 24
wait_for "porticor needs a terminal of at least 80 x 24 characters" || fail "no notice at 79 x 24"
T resize-window -x 80 -y 24
wait_for "Porticor 4.7" || fail "no menu after growing to 80 x 24"
T send-keys Escape  # nothing to end at this size
T kill-server

# Ctrl-C, Ctrl-\ and Esc each end porticor at once with status 130.
n=0
for key in C-c 'C-\' Escape; do
  n=$((n + 1))
  sock=$dir/tmux-small-$n.sock  # a server of its own: no race with the one going away
  T -f /dev/null new-session -d -x 79 -y 24 "cd $dir && LANG=C.UTF-8 $bin/porticor; echo \"status \$?\"; sleep 600"
  wait_for "porticor needs a terminal of at least" || fail "no notice at 79 x 24"
  T send-keys "$key"
  wait_for "status 130" || fail "$key did not end porticor with status 130"
  T kill-server
done

# --- TERM=xterm-256color inside tmux: whole frames -------------------------
sock=$dir/tmux-xterm.sock
T -f /dev/null new-session -d -x 80 -y 25 "cd $dir && env TERM=xterm-256color LANG=C.UTF-8 $bin/porticor; sleep 600"
wait_for "Porticor 4.7" || fail "no menu with TERM=xterm-256color"
row 1 | grep -qE "^ *╔═{66}╗$" || fail "the top frame is broken: $(row 1)"
bottom=$(row 24)  # the menu's last row; row 25 is empty
[[ $bottom =~ ^\ {8}╚Date:\ [0-9./-]+═+Time:\ [0-9:\ apm]+╝$ ]] && [ ${#bottom} = 74 ] ||
  fail "the bottom frame is broken: $bottom"
echo "1 passed, 0 failed"

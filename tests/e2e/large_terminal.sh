#!/bin/bash
# A terminal larger than 80 x 25 (tmux, 120 x 40): the screen sits in its
# centre in a black margin, a click on an option still launches it, and a
# resize centres it anew; what a command writes after the shell starts at
# the left edge.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"

{
  record "Touch" "touch $dir/clicked" "Makes a file"
  record "Say" "echo SAID-HERE; read x" "Writes a line"
} > "$dir/MENU.MNU"
printf '%s\r\n' MENU "" LPT1: Exploding None Yes MM/DD/YYYY "12 hr." No No No Yes 300 "" "" Message No No \
  > "$dir/param.men"

T -f /dev/null new-session -d -x 120 -y 40 "env PS1='prompt\$ ' LANG=C.UTF-8 sh"
T set -g window-size manual  # resize-window sets the size from here on
T send-keys "$bin/porticor-session $dir" Enter
wait_for "Porticor 4.7" || fail "no menu screen"

# The frame's top-left corner: the screen's row 1, column 8, moved down by
# (40 - 25) / 2 and right by (120 - 80) / 2.
corner() {
  local line prefix
  line=$(T capture-pane -p | grep -n "╔" | head -1)
  prefix=${line#*:}
  prefix=${prefix%%╔*}
  echo "${line%%:*} $((${#prefix} + 1))"
}
[ "$(corner)" = "8 28" ] || fail "the frame is not centred: corner at $(corner)"
# The margin is black: the title's row goes on in a black background after
# the frame's right edge (tmux leaves out the blanks themselves).
T capture-pane -p -e | sed -n 9p | grep -qE '║.*(\[(0;)?(30;)?40m|48;5;16m|48;2;0;0;0m)' ||
  fail "the margin is not black: $(T capture-pane -p -e | sed -n 9p | cat -v)"

# A click on option 1 (the screen's row 7, column 20) launches it.
click $((7 + 7)) $((20 + 20)) 0
for _ in $(seq 50); do [ -e "$dir/clicked" ] && break; sleep 0.1; done
[ -e "$dir/clicked" ] || fail "the click on the option launched nothing"
wait_for "Porticor 4.7" || fail "the menu did not come back"

# Resized, the screen is centred again; smaller than 80 x 24 shows the notice.
T resize-window -x 100 -y 31
for _ in $(seq 50); do [ "$(corner)" = "4 18" ] && break; sleep 0.1; done
[ "$(corner)" = "4 18" ] || fail "not centred again after the resize: corner at $(corner)"
T resize-window -x 70 -y 20
wait_for "porticor needs a terminal of at least 80 x 24" || fail "no notice in a small terminal"

# The screen is cleared at the end (param.men line 11 "No"): what an
# option's command writes starts at the terminal's left edge, not at the
# centred screen's.
T resize-window -x 120 -y 40
for _ in $(seq 50); do [ "$(corner)" = "8 28" ] && break; sleep 0.1; done
T send-keys 2
wait_for "SAID-HERE" || fail "option 2 wrote nothing"
T capture-pane -p | grep -q "^SAID-HERE" ||
  fail "the output does not start at the left edge: $(T capture-pane -p | grep -n SAID-HERE)"
echo "1 passed, 0 failed"

#!/bin/bash
# chromix as porticor's blank program, in tmux (80 x 25): Alt-B, the program
# line, chromix draws in the terminal until a key, and the menu comes back.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"

record "Nothing" "true" "" > "$dir/MENU.MNU"
settings=(MENU "" "LPT1:" Plain None Yes "MM/DD/YYYY" "12 hr." No No Yes Yes 300 "Press any key" chromix Program No No)
printf '%s\r\n' "${settings[@]}" > "$dir/param.men"

T -f /dev/null new-session -d -x 80 -y 25 \
  "env -u DISPLAY -u WAYLAND_DISPLAY COMSPEC=/bin/sh $bin/porticor-session $dir"
wait_for "Porticor 4.7" || fail "no menu"
T send-keys M-b
wait_for "Run Program on Blank" || fail "no blank options window"
T send-keys Enter   # line 2 is highlighted for the kind "Program"
wait_for "Blank Program: [" || fail "no prompt box"
T send-keys Enter
for i in $(seq 50); do
  T capture-pane -p | grep -q '[▀▄█]' && break
  sleep 0.1
done
T capture-pane -p | grep -q '[▀▄█]' || fail "chromix did not draw"
T send-keys x
wait_for "Porticor 4.7" || fail "the menu did not come back after chromix"
echo "1 passed, 0 failed"

#!/bin/bash
# chromix as porticor's blank program, in tmux (80 x 25): Alt-B, the program
# line, chromix draws in the terminal until a key, and the menu comes back.
set -eu
bin=$1
dir=$(mktemp -d)
sock=porticor-chromix-blank-$$
cleanup() { tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$dir"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; tmux -L "$sock" capture-pane -p || true; exit 1; }
wait_for() {
  local i
  for i in $(seq 100); do
    tmux -L "$sock" capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}

printf '%-25.25s%-600.600s%-50.50s%-25.25s' "Nothing" "true" "" "" > "$dir/MENU.MNU"
settings=(MENU "" "LPT1:" Plain None Yes "MM/DD/YYYY" "12 hr." No No Yes Yes 300 "Press any key" chromix Program No No)
printf '%s\r\n' "${settings[@]}" > "$dir/param.men"

tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 \
  "env -u DISPLAY -u WAYLAND_DISPLAY COMSPEC=/bin/sh $bin/porticor-session $dir"
wait_for "Porticor 4.7" || fail "no menu"
tmux -L "$sock" send-keys M-b
wait_for "Run Program on Blank" || fail "no blank options window"
tmux -L "$sock" send-keys Enter   # line 2 is highlighted for the kind "Program"
wait_for "Blank Program: [" || fail "no prompt box"
tmux -L "$sock" send-keys Enter
for i in $(seq 50); do
  tmux -L "$sock" capture-pane -p | grep -q '[▀▄█]' && break
  sleep 0.1
done
tmux -L "$sock" capture-pane -p | grep -q '[▀▄█]' || fail "chromix did not draw"
tmux -L "$sock" send-keys x
wait_for "Porticor 4.7" || fail "the menu did not come back after chromix"
echo "1 passed, 0 failed"

#!/bin/bash
# A mouse button held while more keys come than the type-ahead buffer holds
# (tmux, 80 x 25): the release still reaches the shell, so the right button
# opens the mouse menu once and it stays; the keys are read after it.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"

record "Leave" "exit" "Ends the session" > "$dir/MENU.MNU"
T -f /dev/null new-session -d -x 80 -y 25 "cd $dir && $bin/porticor; echo porticor-rc=\$?; sleep 600"
wait_for "Porticor 4.7" || fail "no menu screen"

T send-keys -l $'\e[<2;3;3M'
T send-keys -l "xxxxxxxxxxxxxxxxxxxx"
T send-keys -l $'\e[<2;3;3m'
wait_for "( Alt Key Mouse Menu! )" || fail "no mouse menu"
for _ in 1 2 3; do
  sleep 0.5
  T capture-pane -p | grep -qF "( Alt Key Mouse Menu! )" || fail "the mouse menu closed by itself"
done
T send-keys Escape
wait_gone "( Alt Key Mouse Menu! )" || fail "Esc did not close the mouse menu"
T send-keys 1
wait_for "porticor-rc=0" || fail "the menu did not take a key afterwards"
echo "1 passed, 0 failed"

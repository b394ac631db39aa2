#!/bin/bash
# A flood of keys while a mouse button is held (tmux, 80 x 25): the keys
# beyond what the shell keeps waiting are dropped with the terminal's bell,
# and once the button is up the shell answers the next key within moments,
# not after draining the flood.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"

record "Leave" "exit" "Ends the session" > "$dir/MENU.MNU"
T -f /dev/null new-session -d -x 80 -y 25 "cd $dir && $bin/porticor; echo porticor-rc=\$?; sleep 600"
wait_for "Porticor 4.7" || fail "no menu screen"
[ "$(T display -p '#{window_bell_flag}')" = 0 ] || fail "a bell before the flood"

T send-keys -l $'\e[<0;40;4M'
T send-keys -l "$(printf 'x%.0s' $(seq 2000))"
for _ in $(seq 100); do
  [ "$(T display -p '#{window_bell_flag}')" = 1 ] && break
  sleep 0.1
done
[ "$(T display -p '#{window_bell_flag}')" = 1 ] || fail "no bell for the dropped keys"
T send-keys -l $'\e[<0;40;4m'
# Each x left opens and closes the invalid-key help; a key that finds no
# room is dropped, so the 1 is typed until it gets through.
for _ in $(seq 100); do
  T send-keys 1
  T capture-pane -p | grep -qF "porticor-rc=0" && break
  sleep 0.2
done
T capture-pane -p | grep -qF "porticor-rc=0" || fail "the shell is still busy with the flood after 20 s"
echo "1 passed, 0 failed"

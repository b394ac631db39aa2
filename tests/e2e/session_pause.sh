#!/bin/bash
# pause in a session, as DOS batch files know it: the option's output stays
# under "Press any key to continue . . ." until a key, any key without
# Enter (an arrow's whole sequence taken, none of it reaching the menu);
# Ctrl-C there stops the rest of the option; the terminal's modes come back.
# In a real terminal (tmux, 80 x 25).
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"

{
  record "Listing" "$(printf '%s\n' "echo the-listing" pause "touch after.txt" "read answer" \
    'echo "got=$answer" > got.txt')" "Lists, then pauses"
  record "Leave" "exit" "Ends the session"
} > "$dir/MENU.MNU"

T -f /dev/null new-session -d -x 80 -y 25 "env PS1='prompt\$ ' sh"
T send-keys "stty -g > $dir/modes-before; $bin/porticor-session $dir; stty -g > $dir/modes-after" Enter
wait_for "Porticor 4.7" || fail "no menu screen"

# The pauses so far stay on the screen below the menu: a new one is the
# next in their count, shown once the session has left the menu.
pauses=0
wait_pause() {
  local i
  pauses=$((pauses + 1))
  for i in $(seq 100); do
    [ "$(T capture-pane -p -S - | grep -c "Press any key to continue . . .")" -ge $pauses ] && return 0
    sleep 0.1
  done
  return 1
}

for key in x Enter Up; do
  rm -f "$dir/after.txt" "$dir/got.txt"
  T send-keys 1
  wait_pause || fail "no pause"
  T capture-pane -p | grep -q "the-listing" || fail "the listing is not shown above the pause"
  sleep 0.5
  [ ! -e "$dir/after.txt" ] || fail "pause did not wait for a key"
  T capture-pane -p | grep -q "Porticor 4.7" && fail "the menu came back over the listing"
  T send-keys "$key"
  for i in $(seq 50); do [ -e "$dir/after.txt" ] && break; sleep 0.1; done
  [ -e "$dir/after.txt" ] || fail "$key did not end the pause"
  # The rest of an arrow's sequence is not left for the command after it.
  T send-keys y Enter
  for i in $(seq 50); do [ -s "$dir/got.txt" ] && break; sleep 0.1; done
  [ "$(cat "$dir/got.txt" 2>/dev/null)" = "got=y" ] || fail "after $key the next command read: $(cat -v "$dir/got.txt")"
  wait_for "Porticor 4.7" || fail "the menu did not come back after $key"
done

# Ctrl-C at the pause: the commands after it do not run, the menu comes back.
rm -f "$dir/after.txt"
T send-keys 1
wait_pause || fail "no pause"
T send-keys C-c
wait_for "Porticor 4.7" || fail "the menu did not come back after Ctrl-C"
[ ! -e "$dir/after.txt" ] || fail "the commands after an interrupted pause ran"

T send-keys 2
wait_for "prompt\$" || fail "the session did not end"
for i in $(seq 50); do [ -s "$dir/modes-after" ] && break; sleep 0.1; done
[ "$(cat "$dir/modes-after")" = "$(cat "$dir/modes-before")" ] ||
  fail "the terminal's modes: $(cat "$dir/modes-after"), not $(cat "$dir/modes-before")"
echo "1 passed, 0 failed"

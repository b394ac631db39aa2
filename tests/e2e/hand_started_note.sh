#!/bin/bash
# porticor started by hand, not by porticor-session, runs nothing: after an
# option is chosen it says on standard error where the commands went
# (doit.bat in its state directory) and that porticor-session runs them; a
# session's porticor says nothing of it. In a real terminal (tmux, 80 x 25).
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"

record "Mark" "echo marked > marker.txt" "Writes marker.txt" > "$dir/MENU.MNU"

T -f /dev/null new-session -d -x 80 -y 25 "cd $dir && $bin/porticor 2> $dir/by-hand.err; echo rc=\$? > $dir/rc; sleep 600"
wait_for "Porticor 4.7" || fail "no menu screen"
T send-keys 1
for i in $(seq 50); do [ -s "$dir/rc" ] && break; sleep 0.1; done
[ "$(cat "$dir/rc")" = rc=0 ] || fail "porticor ended with $(cat "$dir/rc")"
[ ! -e "$dir/marker.txt" ] || fail "porticor ran the command itself"
grep -q "echo marked > marker.txt" "$dir/doit.bat" || fail "doit.bat: $(cat -v "$dir/doit.bat")"
grep -qF "doit.bat in $dir" "$dir/by-hand.err" || fail "no word of doit.bat: $(cat "$dir/by-hand.err")"
grep -qF "porticor-session runs them" "$dir/by-hand.err" || fail "no word of the session: $(cat "$dir/by-hand.err")"
T kill-server

# Under porticor-session the command runs and nothing is said.
{
  record "Mark" "echo marked > marker.txt" "Writes marker.txt"
  record "Leave" "exit" "Ends the session"
} > "$dir/MENU.MNU"
T -f /dev/null new-session -d -x 80 -y 25 "$bin/porticor-session $dir 2> $dir/session.err; echo rc=\$? > $dir/session.rc; sleep 600"
wait_for "Porticor 4.7" || fail "no menu screen in the session"
T send-keys 1
for i in $(seq 50); do [ -e "$dir/marker.txt" ] && break; sleep 0.1; done
[ -e "$dir/marker.txt" ] || fail "the session did not run the command"
wait_for "Porticor 4.7" || fail "the menu did not come back"
T send-keys 2
for i in $(seq 50); do [ -s "$dir/session.rc" ] && break; sleep 0.1; done
[ ! -s "$dir/session.err" ] || fail "the session's porticor said: $(cat "$dir/session.err")"
echo "1 passed, 0 failed"

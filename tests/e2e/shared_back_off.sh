#!/bin/bash
# Two kiosk sessions of one user (tmux, two windows of 80 x 25) share the
# count of refused passwords: while one waits out its sixth refusal in a row
# at a gate, the other's try there, the right password even, is compared
# only once that wait is over. As root, the sessions run as nobody over a
# menu directory root owns; otherwise as the user over one of its own.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"

as_user=
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null && id nobody >/dev/null 2>&1 || fail "no setpriv or no user nobody"
  as_user="setpriv --reuid=$(id -u nobody) --regid=$(id -g nobody) --clear-groups"
  chmod 755 "$dir"
fi
mkdir -m 755 "$dir/bin" "$dir/menu"
cp "$bin/porticor" "$dir/bin/"
record "+Admin" "echo admin" "Needs a password" "hunter2" > "$dir/menu/MENU.MNU"
chmod 644 "$dir/menu/MENU.MNU"
# Five refusals in a row already: the next waits 8 s more.
mkdir -m 700 "$dir/state"
printf '5 0 MENU.MNU option 1\r\n' > "$dir/state/refused.men"
[ -z "$as_user" ] || chown -R nobody "$dir/state"

session="cd $dir/menu && env -i TERM=xterm-256color LANG=C.UTF-8 PATH=/usr/bin:/bin \
  $as_user $dir/bin/porticor --kiosk --state $dir/state; echo porticor-rc=\$?; sleep 600"
T -f /dev/null new-session -d -s kiosk -n a -x 80 -y 25 "$session"
T new-window -d -t kiosk -n b "$session"
shows() { T capture-pane -p -t "kiosk:$1" | grep -qF -- "$2"; }
wait_in() {  # wait_in WINDOW TEXT: until the window shows it (at most 10 s)
  for _ in $(seq 100); do shows "$1" "$2" && return 0; sleep 0.1; done
  return 1
}
screen_of() { echo "--- window $1:"; T capture-pane -p -t "kiosk:$1"; }

for w in a b; do wait_in $w "Porticor 4.7" || fail "no menu in window $w"; done
T send-keys -t kiosk:a 1
wait_in a "Password Time!" || fail "no gate in window a"
T send-keys -t kiosk:a guess Enter
wait_in a "Access Denied." || fail "no refusal in window a"

T send-keys -t kiosk:b 1
wait_in b "Password Time!" || fail "no gate in window b"
T send-keys -t kiosk:b hunter2 Enter
# Every look while a still waits finds b at its gate, not launched.
looks=0
while shows a "Access Denied."; do
  if shows b "porticor-rc"; then screen_of a; screen_of b; fail "b's try was compared during a's wait"; fi
  looks=$((looks + 1))
  sleep 0.1
done
[ "$looks" -ge 5 ] || fail "a's wait ended before b's try was made ($looks looks)"
wait_in b "porticor-rc=0" || { screen_of b; fail "b's right password did not launch after the wait"; }
if grep -qF "MENU.MNU option 1" "$dir/state/refused.men"; then fail "the right password left the gate's count"; fi
echo "1 passed, 0 failed"

#!/bin/bash
# The files a session holds and the files that never end, in a real
# terminal (tmux, 80 x 25), as an unprivileged user (nobody) over a menu
# directory that root owns:
#  - a locked session after a rebuild that renamed new menu files over the
#    old ones: the old menu, still open in the shell, is not shown by its
#    descriptor under /proc, and the picker offers nothing of /proc;
#  - the viewer on a file that says it is empty and never ends
#    (/proc/self/pagemap) and on a line of a terabyte (far more than the
#    machine reads while the test waits): End or a search, then Esc, and
#    the viewer answers (and the shell is idle after).
#
# Needs root (to own the menu and to become nobody) and skips without. As
# root (under CI) it must run: setpriv and the user nobody are on any system.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"
source "$(dirname "$0")/lib/nobody.sh" porticor porticor-session

menu=$dir/menu
mkdir -m 755 "$menu"
{
  record "Nothing" "true" "Does nothing"
  record "+Admin" "true" "Needs a password" "hunter2"
} > "$menu/MENU.MNU"
# A line with no end, which takes no room on the disk.
printf 'The first line runs on' > "$menu/long.txt"
truncate -s 1T "$menu/long.txt" 2>/dev/null || truncate -s 2G "$menu/long.txt"
chmod 644 "$menu"/*

sessions=0
start_session() {  # start_session [--kiosk]: the session as nobody, in a server of its own
  T kill-server 2>/dev/null || true
  sessions=$((sessions + 1))
  sock=$dir/tmux-$sessions.sock  # the last server may still be ending
  T -f /dev/null new-session -d -x 80 -y 25 \
    "env -i HOME=$home TERM=xterm-256color LANG=C.UTF-8 PATH=/usr/bin:/bin \
     setpriv --reuid=$uid --regid=$gid --clear-groups $dir/bin/porticor-session $* $menu; \
     echo SESSION-ENDED; sleep 60"
  menu_back || fail "no menu"
}
menu_back() { wait_for "Porticor 4.7" && wait_for "1  Nothing"; }
view() {  # view NAME: Alt-V and the name at its prompt
  T send-keys M-v
  wait_for "File to View:" || fail "no file prompt"
  T send-keys C-End "$1" Enter
}
shell_pid() { ps -u nobody -o pid=,args= | awk -v p="$dir/bin/porticor" '$2 == p { print $1 }'; }
# The shell is not busy: waiting in its idle poll, not running (R).
idle() {
  local i
  for i in $(seq 100); do
    [ "$(ps -o stat= -p "$(shell_pid)" | cut -c1)" = S ] && return 0
    sleep 0.1
  done
  return 1
}

# --- A locked session and the old menu a rebuild left open --------------------
start_session --kiosk
pid=$(shell_pid)
[ -n "$pid" ] || fail "no shell process"
{
  record "Nothing" "true" "Does nothing"
  record "+Admin" "true" "Needs a password" "swordfish"
} > "$menu/MENU.MNU.new"
chmod 644 "$menu/MENU.MNU.new"
mv "$menu/MENU.MNU.new" "$menu/MENU.MNU"
fd=$(find "/proc/$pid/fd" -lname '*/MENU.MNU (deleted)' -printf '%f\n' | head -1)
[ -n "$fd" ] || fail "the shell does not hold the old menu open"
for name in "/proc/self/fd/$fd" "/dev/fd/$fd" "//proc/$pid/fd/$fd"; do
  view "$name"
  wait_for "does not exist." || fail "$name was not refused"
  T capture-pane -p | grep -q hunter2 && fail "$name showed the old menu's password"
  T send-keys Enter
  menu_back || fail "no menu after refusing $name"
done
view "/proc/self/*"
wait_for "No matching files found." || fail "the picker offered something of /proc"
T send-keys Enter
menu_back || fail "no menu after the picker"
echo "ok: the old menu is refused"

# --- Files that never end ---------------------------------------------------------
start_session
view /proc/self/pagemap
wait_for "[ /proc/self/pagemap ]" || fail "no viewer on pagemap"
T send-keys End Escape
wait_gone "[ /proc/self/pagemap ]" || fail "Esc did not close the viewer on pagemap"
menu_back || fail "no menu after pagemap"
idle || fail "the shell is still busy after pagemap"
echo "ok: pagemap"

view long.txt
wait_for "The first line runs on" || fail "no viewer on the long line"
T send-keys C-f
wait_for "Search for:" || fail "no search prompt"
T send-keys "not in there" Enter Escape
wait_gone "[ long.txt ]" || fail "Esc did not close the viewer during the search"
menu_back || fail "no menu after the long line"
idle || fail "the shell is still busy after the long line"
echo "ok: the long line"
echo "PASS"

#!/bin/bash
# Terminals that do not take UTF-8 (tmux, 80 x 25): with TERM=vt100 LANG=C
# and with TERM=linux LANG=C the frames are drawn with the terminal's
# alternate character set and the text stays legible; nothing of UTF-8 is sent.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"

record "Leave" "exit" "Ends the session" > "$dir/MENU.MNU"

so=$'\x0e'
for term in vt100 linux; do
  T kill-server 2>/dev/null || true
  sock=$dir/tmux-$term.sock  # a server of its own: no race with the one going away
  T -f /dev/null new-session -d -x 80 -y 25 "cd $dir && env TERM=$term LANG=C $bin/porticor; sleep 600"
  wait_for "Porticor 4.7" || fail "$term: no menu screen"
  # tmux keeps the alternate set's characters as they came: its shift, then
  # the corner and the lines (l q k), the sides (x) around the title.
  top=$(T capture-pane -p -e | sed -n 1p)
  case "$top" in *"${so}lqqqq"*"qk"*) ;; *) fail "$term: the top of the frame: $(printf %q "$top")" ;; esac
  title=$(T capture-pane -p -e | sed -n 2p)
  case "$title" in *x*"Porticor 4.7"*"${so}x"*) ;; *) fail "$term: the title row: $(printf %q "$title")" ;; esac
  T capture-pane -p | LC_ALL=C grep -q $'[\x80-\xff]' && fail "$term: bytes of UTF-8 on the screen"
done
echo "1 passed, 0 failed"

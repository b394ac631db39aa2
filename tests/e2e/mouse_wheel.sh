#!/bin/bash
# The mouse wheel as the terminal reports it (SGR buttons 64 and 65): in the
# file viewer three lines a notch, in the file picker one name, as Up and
# Down. In a real terminal (tmux, 80 x 25).
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"
notch() { T send-keys -l $'\e[<'"$1;40;12M"; }  # notch 65 (down) or 64 (up)
top_is() {  # top_is N: until the viewer's first text row shows line N
  local i
  for i in $(seq 50); do
    row 7 | grep -q "║ Line $1 " && return 0
    sleep 0.1
  done
  fail "line $1 is not at the top: $(row 7)"
}

record "Readme" "%readme.txt" "Shows the read-me file" > "$dir/MENU.MNU"
for i in $(seq 1 60); do printf 'Line %d\r\n' "$i"; done > "$dir/readme.txt"
printf 'one\r\n' > "$dir/one.txt"

T -f /dev/null new-session -d -x 80 -y 25 "cd $dir && $bin/porticor; sleep 600"
wait_for "Porticor 4.7" || fail "no menu screen"
T send-keys 1
wait_for "[ readme.txt ]" || fail "no viewer"
top_is 1
notch 65
top_is 4
notch 65
notch 65
top_is 10
notch 64
top_is 7
T send-keys Escape
wait_gone "[ readme.txt ]" || fail "Esc did not close the viewer"

# The picker: one notch down is the second name, which Enter opens.
T send-keys M-v
wait_for "File to View: " || fail "no prompt"
T send-keys C-End
T send-keys -l '*.txt'
T send-keys Enter
wait_for "2 file(s) found" || fail "no picker"
notch 65
for i in $(seq 50); do [ "$(T display -p '#{cursor_y}')" = 8 ] && break; sleep 0.1; done
T send-keys Enter
wait_for "[ readme.txt ]" || fail "the wheel did not move the picker to the second name"
echo "1 passed, 0 failed"

#!/bin/bash
# Characters code page 437 lacks, as they reach the screen from outside
# (tmux, 80 x 25, UTF-8): a viewed UTF-8 file's ’ “ ” — … and a file name's
# – and … show as their look-alikes (' " - ...) in the viewer, its title and
# the picker, ■ only where there is none; the picked name still opens its file.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"
command -v tmux >/dev/null 2>&1 || { echo "SKIP: tmux is not installed"; exit 0; }

record "Leave" "exit" "Ends the session" > "$dir/MENU.MNU"
printf 'It\xe2\x80\x99s \xe2\x80\x9cquoted\xe2\x80\x9d \xe2\x80\x94 and so on\xe2\x80\xa6 \xe6\x97\xa5 end\r\n' > "$dir/quotes.txt"
printf 'the draft itself\r\n' > "$dir/Notes "$'\xe2\x80\x93'" draft"$'\xe2\x80\xa6'".txt"

T -f /dev/null new-session -d -x 80 -y 25 "cd $dir && LANG=C.UTF-8 $bin/porticor; sleep 600"
wait_for "Porticor 4.7" || fail "no menu screen"

T send-keys M-v
wait_for "File to View: " || fail "no prompt"
T send-keys C-End
T send-keys -l 'quotes.txt'
T send-keys Enter
wait_for "[ quotes.txt ]" || fail "no viewer"
row 7 | grep -qF "║ It's \"quoted\" - and so on... ■ end " || fail "the look-alikes in the viewer: $(row 7)"
T send-keys Escape
wait_gone "[ quotes.txt ]" || fail "Esc did not close the viewer"

# The picker lists the name with its look-alikes; picked, it opens the file
# under the viewer's title of the same form.
T send-keys M-v
wait_for "File to View: " || fail "no prompt"
T send-keys C-End
T send-keys -l 'notes*.txt'
T send-keys Enter
wait_for "1 file(s) found" || fail "no picker"
wait_for "Notes - draft..." || fail "the name's look-alikes in the picker"
T send-keys Enter
wait_for "[ Notes - draft....txt ]" || fail "the viewer's title"
wait_for "║ the draft itself " || fail "the picked name did not open its file"
T send-keys Escape
wait_gone "[ Notes - draft....txt ]" || fail "Esc did not close the viewer"

# A name longer than the picker, made longer by its look-alikes, is cut to
# the picker's window; picked, it still opens its file.
long=$(printf 'z%.0s' $(seq 50))
printf 'the long one\r\n' > "$dir/$long"$'\xe2\x80\xa6\xe2\x80\xa6'".txt"
T send-keys M-v
wait_for "File to View: " || fail "no prompt"
T send-keys C-End
T send-keys -l 'z*.txt'
T send-keys Enter
wait_for "1 file(s) found" || fail "no picker for the long name"
T capture-pane -p | grep -qE "║ zzzzzzzzzz+ +[║↑]" || fail "the long name is not cut to the picker"
T capture-pane -p | grep -q "txt.*║.*txt\|^\.\.\.\|^txt" && fail "the long name runs out of the picker"
T send-keys Enter
wait_for "║ the long one " || fail "the long name did not open its file"
echo "1 passed, 0 failed"

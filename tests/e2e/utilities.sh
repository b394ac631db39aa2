#!/bin/bash
# The system statistics, the date and time entry and the file viewer of
# porticor in a real terminal (tmux, 80 x 25), driven by keys and raw SGR
# mouse reports. The date and time entry is only ever left with Esc: this
# test must not set the machine's clock.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"
cursor() { T display -p '#{cursor_flag} #{cursor_x} #{cursor_y}'; }

record "Readme" "%readme.txt" "Shows the read-me file" > "$dir/MENU.MNU"
for i in $(seq 1 60); do
  printf 'Line %d\tof the read-me %s\r\n' "$i" "$(printf '%*s' $((i * 2)) '' | tr ' ' x)"
done > "$dir/readme.txt"
printf 'lf one\nlf two\n' > "$dir/lf.txt"

T -f /dev/null new-session -d -x 80 -y 25 "cd $dir && $bin/porticor; echo porticor-rc=\$?; sleep 600"
wait_for "Porticor 4.7" || fail "no menu screen"

# Alt-S: the statistics, closed by a click anywhere.
T send-keys M-s
wait_for "( System Statistics! )" || fail "no statistics window"
row 12 | grep -q "Memory:       640 " || fail "memory line: $(row 12)"
row 17 | grep -q "Running DOS:        6.22" || fail "DOS line: $(row 17)"
row 18 | grep -q "CPU Chip:          80386" || fail "processor line: $(row 18)"
press 3 3 0 0.1
wait_gone "( System Statistics! )" || fail "a click did not close the statistics"

# Alt-D: the cursor on the date, Right skips the separator, Up goes to the
# time; Esc leaves both unset.
T send-keys M-d
wait_for "( Date and Time Entry )" || fail "no date and time entry"
[ "$(cursor)" = "1 27 12" ] || fail "cursor on the date: $(cursor)"
cursor_at() { [ "$(cursor)" = "$1" ]; }
T send-keys Right Right
wait_until cursor_at "1 30 12" || fail "cursor past the separator: $(cursor)"
T send-keys Up
wait_until cursor_at "1 47 12" || fail "cursor on the time: $(cursor)"
T send-keys Escape
wait_gone "( Date and Time Entry )" || fail "Esc did not close the entry"
[ "$(cursor | cut -c1)" = "0" ] || fail "the cursor stayed visible"

# A "%" option: the viewer, scrolled by the frame's arrows.
T send-keys 1
wait_for "[ readme.txt ]" || fail "no viewer"
row 7 | grep -q "Line 1   of the read-me xx " || fail "first line with its tab: $(row 7)"
# A short press moves a line or two (the terminal decides when the release
# arrives); holding the button repeats once a tick, until it is released.
topLine() { row 7 | sed -n 's/^ *║ Line \([0-9]*\).*/\1/p'; }
top_from() { local top; top=$(topLine); [ -n "$top" ] && [ "$top" -ge "$1" ]; }  # top_from LINE
top_below() { local top; top=$(topLine); [ -n "$top" ] && [ "$top" -lt "$1" ]; }  # top_below LINE
press 20 76 0 0.02
wait_until top_from 2 || fail "the down arrow: $(row 7)"
T send-keys -l $'\e[<0;76;20M'
wait_until top_from 12 || fail "holding the down arrow does not repeat: $(row 7)"
T send-keys -l $'\e[<0;76;20m'
# Released, it stops: the top line stays put, short of the file's end (47).
settled() { local a; a=$(topLine); sleep 0.3; [ "$(topLine)" = "$a" ]; }
wait_until settled || fail "the viewer scrolls on after the release: $(row 7)"
top=$(topLine)
[ "$top" -lt 40 ] || fail "the release did not stop the scrolling: line $top at the top"
# The viewer reads the button once a tick after an arrow: a press held
# shorter may fall between two readings.
press 7 76 0 0.1
wait_until top_below "$top" || fail "the up arrow: $(row 7)"
press 21 74 0 0.1
wait_until not row_shows 7 "║ Line " || fail "the right arrow: $(row 7)"
press 21 9 0 0.5
wait_until row_shows 7 "║ Line " || fail "the left arrow: $(row 7)"
T send-keys NPage NPage NPage NPage NPage
wait_until row_shows 20 "Line 60 " || fail "PgDn to the end: $(row 20)"
T send-keys M-s
wait_for "Push Alt-S to change the size of this window." || fail "no large window"
row 2 | grep -q "^║ Line 1 " || fail "the large window from line 1: $(row 2)"
press 12 40 2 0.1
wait_gone "[ readme.txt ]" || fail "a right click did not close the viewer"

# Alt-V: the prompt offers the last name; wildcards go through the picker.
T send-keys M-v
wait_for "File to View: [readme.txt" || fail "the prompt with the last name: $(row 13)"
T send-keys C-End
T send-keys -l '*.txt'
T send-keys Enter
wait_for "2 file(s) found" || fail "no picker"
T send-keys Enter
wait_for "[ lf.txt ]" || fail "the picked file"
row 8 | grep -q "lf two" || fail "lone line feeds end lines: $(row 8)"
T send-keys Escape
wait_gone "[ lf.txt ]" || fail "Esc did not close the viewer"
T send-keys M-v
wait_for "File to View: " || fail "no prompt"
T send-keys C-End
T send-keys -l 'no_such.txt'
T send-keys Enter
wait_for "NO_SUCH.TXT does not exist." || fail "no notice"
T send-keys x
wait_gone "does not exist." || fail "a key did not close the notice"
wait_for "Porticor 4.7" || fail "not back at the menu"

# A UTF-8 file shows its characters; Ctrl-F finds a word, End the last line.
{
  printf 'Gr\xc3\xbc\xc3\x9fe aus K\xc3\xb6ln\r\n'
  for i in $(seq 1 40); do printf 'filler %d\r\n' "$i"; done
  printf 'the needle is here\r\nthe last line\r\n'
} > "$dir/gruss.txt"
T send-keys M-v
wait_for "File to View: " || fail "no prompt"
T send-keys C-End
T send-keys -l 'gruss.txt'
T send-keys Enter
wait_for "[ gruss.txt ]" || fail "no viewer on the UTF-8 file"
row 7 | grep -q "║ Grüße aus Köln " || fail "the UTF-8 text: $(row 7)"
T send-keys C-f
wait_for "Search for: [" || fail "no search prompt"
T send-keys -l 'NEEDLE'
T send-keys Enter
wait_for "║ the needle is here " || fail "the search"
T send-keys Home
wait_for "║ Grüße aus Köln " || fail "Home after the search"
T send-keys End
wait_for "║ the last line " || fail "End"
row 20 | grep -q "║ the last line " || fail "End puts the last line on the bottom row: $(row 20)"
T send-keys Escape
wait_gone "[ gruss.txt ]" || fail "Esc did not close the viewer"
echo "PASS"

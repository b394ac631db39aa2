#!/bin/bash
# The terminal's cursor, hidden, on the first character of the highlighted
# item of the menu, the sub-menu window, the mouse menu and the file
# picker's list, where screen readers and braille displays follow it; a
# field shows it where the typing goes. In a real terminal (tmux, 80 x 25).
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"
# 0-based, as tmux gives them: the flag (1 shown), the column, the row.
cursor() { T display -p '#{cursor_flag} #{cursor_x} #{cursor_y}'; }
cursor_is() {  # cursor_is FLAG X Y WHAT: until the cursor is there (at most 5 s)
  local i
  for i in $(seq 50); do
    [ "$(cursor)" = "$1 $2 $3" ] && return 0
    sleep 0.1
  done
  fail "$4: the cursor is at $(cursor), not $1 $2 $3"
}

{
  record "First" "echo first" "The first option"
  record "-Tools" "" "A sub-menu"
  record "Third" "echo third" "The third option"
} > "$dir/MENU.MNU"
{
  printf '%-25.25s' "-Tools"; record "Backup" "echo backup" "Copies"
  printf '%-25.25s' "-Tools"; record "Editor" "echo editor" "Writes"
} > "$dir/MENU.MN2"
touch "$dir/a.txt" "$dir/b.txt"

T -f /dev/null new-session -d -x 80 -y 25 "cd $dir && $bin/porticor; sleep 600"
wait_for "Porticor 4.7" || fail "no menu screen"
# Option 1's title starts at row 7, column 17; option 2's two rows lower.
cursor_is 0 16 6 "the menu at the start"
T send-keys Down
cursor_is 0 16 8 "the menu after Down"
T send-keys Up
cursor_is 0 16 6 "the menu after Up"

T send-keys 2
wait_for "( Options! )" || fail "no sub-menu window"
cursor_is 0 28 7 "the sub-menu window's first line"
T send-keys Down
cursor_is 0 28 8 "the sub-menu window after Down"
T send-keys Escape
wait_gone "( Options! )" || fail "Esc did not close the sub-menu window"
cursor_is 0 16 6 "the menu again"

# The mouse menu has no highlight: its first line, the one Enter takes.
click 3 3 2
wait_for "( Alt Key Mouse Menu! )" || fail "no mouse menu"
cursor_is 0 24 9 "the mouse menu"
T send-keys Escape
wait_gone "( Alt Key Mouse Menu! )" || fail "Esc did not close the mouse menu"

# The prompt's field shows the cursor; the picker's list hides it on the
# highlighted name.
T send-keys M-v
wait_for "File to View: " || fail "no prompt"
T send-keys C-End
T send-keys -l '*.txt'
cursor_is 1 38 12 "the prompt's field, after what was typed"
T send-keys Enter
wait_for "2 file(s) found" || fail "no picker"
cursor_is 0 20 7 "the picker's first name"
T send-keys Down
cursor_is 0 20 8 "the picker after Down"
echo "1 passed, 0 failed"

#!/bin/bash
# The password gate, a sub-menu and the mouse menu of porticor in a real
# terminal (tmux, 80 x 25), driven by keys and raw SGR mouse reports.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"

{
  record "+Payroll" "echo payroll" "Protected option" "pay"
  record "-Tools" "" "A sub-menu" ""
} > "$dir/MENU.MNU"
{
  printf '%-25s' "-Tools"; record "+Secret" "echo secret" "Needs the general password" ""
  printf '%-25s' "-Tools"; record "Backup" "echo backup" "Copies the disk" ""
  printf '%-25s' "-Tools"; record "Editor" "echo editor" "Writes text" ""
} > "$dir/MENU.MN2"
# "general", each character code times 7 plus 31.
for c in 103 101 110 101 114 97 108; do echo $((c * 7 + 31)); done > "$dir/psw.men"

T -f /dev/null new-session -d -x 80 -y 25 "cd $dir && $bin/porticor; echo porticor-rc=\$?; sleep 600"
wait_for "Porticor 4.7" || fail "no menu screen"

# The gate: stars, Backspace, the cursor after the last star.
T send-keys 1
wait_for "( Password Time! )" || fail "no password window"
T send-keys -l "pa"
wait_until row_shows 13 "Enter Password: \*\* " || fail "two stars for two letters: $(row 13)"
T send-keys BSpace
wait_until row_shows 13 "Enter Password: \* " || fail "one star after Backspace: $(row 13)"
[ "$(T display -p '#{cursor_flag} #{cursor_x} #{cursor_y}')" = "1 38 12" ] || fail "cursor: $(T display -p '#{cursor_flag} #{cursor_x} #{cursor_y}')"
T send-keys -l "x"
T send-keys Enter
wait_for "Access Denied." || fail "no refusal"
wait_gone "( Password Time! )" || fail "the gate stayed"

# The sub-menu, opened by a click on option 2: Down wraps, descriptions follow.
click 9 20 0
wait_for "( Options! )" || fail "no sub-menu window"
row 23 | grep -q "Needs the general password" || fail "description of the first sub-option"
for description in "Copies the disk" "Writes text" "Needs the general password" "Copies the disk"; do
  T send-keys Down
  wait_until row_shows 23 "$description" || fail "Down to \"$description\" (the last wraps to the first): $(row 23)"
done
# A refused sub-option password comes back to the window.
T send-keys s
wait_for "( Password Time! )" || fail "no gate for +Secret"
T send-keys -l "pay"
T send-keys Enter
wait_for "Access Denied." || fail "the option's password is no sub-option's"
wait_gone "( Password Time! )" || fail "the gate stayed"
wait_for "( Options! )" || fail "not back in the window"
# A right click closes it.
click 20 70 2
wait_gone "( Options! )" || fail "the right click left the window open"

# The mouse menu: a click on "Cancel" closes it, one on "Alt V" opens the
# viewer's prompt.
click 20 70 2
wait_for "( Alt Key Mouse Menu! )" || fail "no mouse menu"
row 16 | grep -q "Cancel" || fail "line 7: $(row 16)"
sleep 0.5  # past the five ticks (0.27 s) the menu waits, once drawn, before it reads the mouse
click 16 30 0
wait_gone "( Alt Key Mouse Menu! )" || fail "Cancel left the mouse menu open"
click 20 70 2
wait_for "( Alt Key Mouse Menu! )" || fail "no mouse menu"
row 15 | grep -q "Alt V: View a file" || fail "line 6: $(row 15)"
sleep 0.5
click 15 30 0
wait_for "File to View:" || fail "no viewer prompt"
T send-keys Escape
wait_gone "File to View:" || fail "the prompt stayed"

# The right password launches the option and ends the run.
T send-keys 1
wait_for "( Password Time! )" || fail "no password window"
T send-keys -l "pay"
T send-keys Enter
wait_for "porticor-rc=0" || fail "the run did not end"
[ "$(tr -d '\r' < "$dir/doit.bat")" = $'echo off\necho payroll' ] || fail "doit.bat: $(cat -v "$dir/doit.bat")"
echo "1 passed, 0 failed"

#!/bin/bash
# The password gate, a sub-menu and the mouse menu of porticor in a real
# terminal (tmux, 80 x 25), driven by keys and raw SGR mouse reports.
set -eu
bin=$1
dir=$(mktemp -d)
sock=$dir/tmux.sock  # the server's socket lives in the test's own directory
cleanup() { tmux -S "$sock" kill-server 2>/dev/null || true; rm -rf "$dir"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- screen:"; tmux -S "$sock" capture-pane -p || true; exit 1; }
T() { tmux -S "$sock" "$@"; }
row() { T capture-pane -p | sed -n "$1p"; }

# Menu records: title, ten command lines, description, password; a
# sub-option record starts with its parent's title.
record() {
  local title=$1 command=$2 description=$3 password=$4
  printf '%-25.25s%-60.60s' "$title" "$command"
  printf '%540s%-50.50s%-25.25s' "" "$description" "$password"
}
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

wait_for() {  # wait_for TEXT: until the pane shows it (at most 10 s)
  local i
  for i in $(seq 100); do
    T capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
wait_gone() {  # wait_gone TEXT: until the pane no longer shows it
  local i
  for i in $(seq 100); do
    T capture-pane -p | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  return 1
}
click() {  # click ROW COL BUTTON(0 left, 2 right): press, then release
  T send-keys -l $'\e[<'"$3;$2;$1M"
  sleep 0.15
  T send-keys -l $'\e[<'"$3;$2;$1m"
}

T -f /dev/null new-session -d -x 80 -y 25 "cd $dir && $bin/porticor; echo porticor-rc=\$?; sleep 600"
wait_for "Porticor 4.7" || fail "no menu screen"

# The gate: stars, Backspace, the cursor after the last star.
T send-keys 1
wait_for "( Password Time! )" || fail "no password window"
T send-keys -l "pa"
T send-keys BSpace
sleep 0.3
row 13 | grep -q "Enter Password: \* " || fail "one star after Backspace: $(row 13)"
[ "$(T display -p '#{cursor_flag} #{cursor_x} #{cursor_y}')" = "1 38 12" ] || fail "cursor: $(T display -p '#{cursor_flag} #{cursor_x} #{cursor_y}')"
T send-keys -l "x"
T send-keys Enter
wait_for "Access Denied." || fail "no refusal"
wait_gone "( Password Time! )" || fail "the gate stayed"

# The sub-menu, opened by a click on option 2: Down wraps, descriptions follow.
click 9 20 0
wait_for "( Options! )" || fail "no sub-menu window"
row 23 | grep -q "Needs the general password" || fail "description of the first sub-option"
T send-keys Down Down Down Down
sleep 0.3
row 23 | grep -q "Copies the disk" || fail "Down wraps to the second: $(row 23)"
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
sleep 0.5  # the menu waits five ticks before it reads the mouse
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

#!/bin/bash
# porticor-session in a real terminal (tmux, 80 x 25): the menu screen and
# its colours, a launch whose command writes a marker, the menu coming back,
# an option that ends the session, and the terminal given back.
set -eu
bin=$1
dir=$(mktemp -d)
sock=porticor-session-$$
cleanup() { tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$dir"; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- screen:"; tmux -L "$sock" capture-pane -p || true; exit 1; }

# One 700-byte menu record: title, ten command lines, description, password.
record() {
  local title=$1 description=$2; shift 2
  printf '%-25.25s' "$title"
  local i
  for i in 1 2 3 4 5 6 7 8 9 10; do printf '%-60.60s' "${1:-}"; [ $# -gt 0 ] && shift; done
  printf '%-50.50s%-25.25s' "$description" ""
}
{
  record "Write marker" "Writes marker.txt" "echo launched > marker.txt"
  record "Go somewhere" "Changes directory" "cd sub"
  record "Leave" "Ends the session" "exit"
} > "$dir/MENU.MNU"
mkdir "$dir/sub"

wait_for() {  # wait_for TEXT: until the pane shows it (at most 10 s)
  local i
  for i in $(seq 100); do
    tmux -L "$sock" capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}

tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 "env PS1='prompt\$ ' sh"
tmux -L "$sock" send-keys "echo BEFORE-THE-SHELL; $bin/porticor-session $dir" Enter
wait_for "Porticor 4.7" || fail "no menu screen"

screen=$(tmux -L "$sock" capture-pane -p)
line() { printf '%s\n' "$screen" | sed -n "$1p"; }
line 1 | grep -q "^       ╔══" || fail "top frame"
line 2 | grep -q "║                          Porticor 4.7" || fail "title placement"
line 7 | grep -q "║    1  Write marker" || fail "option 1 placement"
line 11 | grep -q "║    3  Leave" || fail "option 3 placement"
line 23 | grep -q "Writes marker.txt" || fail "description line"
line 24 | grep -q "╚Date: " || fail "status line"

# Colours: title yellow on blue, key labels white on red, highlight blue on grey.
colours=$(tmux -L "$sock" capture-pane -p -e | sed -n 7p)
printf '%s' "$colours" | grep -q $'\e\[38;5;231m\e\[48;5;124m 1 ' || \
  printf '%s' "$colours" | grep -q $'\e\[97m\e\[41m 1 ' || fail "key label colours: $(printf '%s' "$colours" | cat -v)"

tmux -L "$sock" send-keys 1
for i in $(seq 100); do [ -f "$dir/marker.txt" ] && break; sleep 0.1; done
[ "$(cat "$dir/marker.txt" 2>/dev/null)" = launched ] || fail "the option's command did not run"
wait_for "Porticor 4.7" || fail "the menu did not come back"

# A command that changes directory: the session follows it, and the next
# shell starts there and finds no menu: the installer prompt shows.
tmux -L "$sock" send-keys 2
wait_for "is not in current directory or is blank" || fail "no installer prompt in sub"
tmux -L "$sock" send-keys n
wait_for "porticor" || true
sleep 0.5
# The installer prompt's "n" ends that shell; the session starts it again.
wait_for "Run PORSETUP.EXE Now?" || fail "the session did not restart the shell"
tmux -L "$sock" kill-server
trap 'rm -rf "$dir"' EXIT

# The session ends on "exit", and the terminal is given back.
sock=porticor-session-end-$$
trap cleanup EXIT
tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 "env PS1='prompt\$ ' sh"
tmux -L "$sock" send-keys "echo BEFORE-THE-SHELL; $bin/porticor-session $dir" Enter
wait_for "Porticor 4.7" || fail "no menu screen"
tmux -L "$sock" send-keys 3
wait_for "prompt\$" || fail "the session did not end"
sleep 0.3
tmux -L "$sock" capture-pane -p | grep -q "BEFORE-THE-SHELL" || fail "the terminal's earlier content did not come back"
tmux -L "$sock" capture-pane -p | grep -q "Porticor 4.7" && fail "the menu is still on the screen"
[ "$(tmux -L "$sock" display -p '#{alternate_on}')" = 0 ] || fail "alternate screen still on"
[ "$(tmux -L "$sock" display -p '#{cursor_flag}')" = 1 ] || fail "cursor hidden"
[ "$(tmux -L "$sock" display -p '#{mouse_any_flag}')" = 0 ] || fail "mouse reporting still on"
echo "1 passed, 0 failed"

#!/bin/bash
# porticor-session in a real terminal (tmux, 80 x 25): the menu screen and
# its colours, a launch whose command writes a marker, the menu coming back,
# an option that ends the session, and the terminal given back.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"

{
  record "Write marker" "echo launched > marker.txt" "Writes marker.txt"
  record "Go somewhere" "cd sub" "Changes directory"
  record "Leave" "exit" "Ends the session"
  record "Wait" $'sleep 30\ntouch after.txt' "Waits"
  record "Point away" "workdir=$dir/keep batch=$dir/keep/doit.bat" "Names the session's own files anew"
} > "$dir/MENU.MNU"
mkdir "$dir/sub" "$dir/keep"

T -f /dev/null new-session -d -x 80 -y 25 "env PS1='prompt\$ ' sh"
T send-keys "echo BEFORE-THE-SHELL; $bin/porticor-session $dir" Enter
wait_for "Porticor 4.7" || fail "no menu screen"

screen=$(T capture-pane -p)
line() { printf '%s\n' "$screen" | sed -n "$1p"; }
line 1 | grep -q "^       ╔══" || fail "top frame"
line 2 | grep -q "║                          Porticor 4.7" || fail "title placement"
line 7 | grep -q "║    1  Write marker" || fail "option 1 placement"
line 11 | grep -q "║    3  Leave" || fail "option 3 placement"
line 23 | grep -q "Writes marker.txt" || fail "description line"
line 24 | grep -q "╚Date: " || fail "status line"

# Colours: key labels white on red (the blank before the key has only a
# background to show, so its foreground may be any).
colours=$(T capture-pane -p -e | sed -n 7p)
printf '%s' "$colours" | grep -qE $'\e\\[48;5;124m( |\e\\[[0-9;]*m)*\e\\[38;5;231m1 ' || \
  printf '%s' "$colours" | grep -qE $'\e\\[41m( |\e\\[[0-9;]*m)*\e\\[97m1 ' || \
  printf '%s' "$colours" | grep -qE $'\e\\[38;5;231m\e\\[48;5;124m 1 ' || fail "key label colours: $(printf '%s' "$colours" | cat -v)"

T send-keys 1
for i in $(seq 100); do [ -f "$dir/marker.txt" ] && break; sleep 0.1; done
[ "$(cat "$dir/marker.txt" 2>/dev/null)" = launched ] || fail "the option's command did not run"
wait_for "Porticor 4.7" || fail "the menu did not come back"

# A command that changes directory: the session follows it, and the next
# shell starts there and finds no menu: the installer prompt shows.
T send-keys 2
wait_for "is not in current directory or is blank" || fail "no installer prompt in sub"
# The installer prompt's "n" ends that shell; the session starts another,
# which finds no menu either (the screen stays as it was).
old=$(pane_pids "$bin/porticor")
[ -n "$old" ] || fail "no porticor below the pane"
restarted() { new=$(pane_pids "$bin/porticor") && [ -n "$new" ] && [ "$new" != "$old" ]; }
T send-keys n
wait_until restarted || fail "the session did not restart the shell after n"
wait_for "Run PORSETUP.EXE Now?" || fail "no installer prompt from the new shell"
T kill-server

# The session ends on "exit", and the terminal is given back.
sock=$dir/tmux-end.sock
T -f /dev/null new-session -d -x 80 -y 25 "env PS1='prompt\$ ' sh"
T send-keys "echo BEFORE-THE-SHELL; $bin/porticor-session $dir" Enter
wait_for "Porticor 4.7" || fail "no menu screen"

# Ctrl-C in a command stops it and the rest of the option's commands; the
# session goes on with the menu.
T send-keys 4
wait_running "sleep 30" || fail "the waiting command did not start"
T send-keys C-c
wait_for "Porticor 4.7" || fail "the menu did not come back after Ctrl-C"
[ ! -e "$dir/after.txt" ] || fail "the commands after the interrupted one ran"

# The commands run in the session's shell, but what the session stands on
# is kept from them: the end below removes its own directory, not this one.
old=$(pane_pids "$bin/porticor")
T send-keys 5
wait_until restarted || fail "the menu did not come back after the option"
wait_for "Porticor 4.7" || fail "no menu after the option"

T send-keys 3
# The terminal's shell prompts again, for a new command line.
prompts() { T capture-pane -p | grep -q 'prompt\$ *$'; }
wait_until prompts || fail "the session did not end"
T capture-pane -p | grep -q "BEFORE-THE-SHELL" || fail "the terminal's earlier content did not come back"
T capture-pane -p | grep -q "Porticor 4.7" && fail "the menu is still on the screen"
[ "$(T display -p '#{alternate_on}')" = 0 ] || fail "alternate screen still on"
[ "$(T display -p '#{cursor_flag}')" = 1 ] || fail "cursor hidden"
[ "$(T display -p '#{mouse_any_flag}')" = 0 ] || fail "mouse reporting still on"
[ -d "$dir/keep" ] || fail "the session's end removed a directory a command named"
echo "1 passed, 0 failed"

#!/bin/bash
# porticor in a real terminal (tmux, 80 x 25) when things go wrong: SIGTERM,
# SIGHUP and SIGSEGV in the menu, in a window and during a program blank
# each give the terminal back; a terminal made too small shows the notice
# and the menu comes back at 80 x 25; the Linux console, xterm, a VT100 and
# NO_COLOR each get a screen that shows the menu and takes keys; and the
# screen the shell leaves at its end stays when it is not the one it found.
set -u
bin=$(cd "${1:?usage: terminal_faults.sh BINARY_DIRECTORY}" && pwd)
source "$(dirname "$0")/lib/common.sh"

# Every check is counted; a failed one does not stop the others.
passed=0
failed=0
fail() {
  echo "FAIL: $*"
  echo "--- screen:"
  screen
  failed=$((failed + 1))
}
pass() { passed=$((passed + 1)); }
screen() { T capture-pane -p -t faults 2>/dev/null; }
pane() { T display -p -t faults "$1"; }
# One row (1-25) with its colours: a capture of one row starts from no colours.
rowColours() { T capture-pane -p -e -N -S $(($1 - 1)) -E $(($1 - 1)) -t faults; }
# Waits up to five seconds for the pane to show a text.
waitFor() {
  local i
  for i in $(seq 50); do
    # Joined: a text written where the last frame ends may wrap (TERM=linux
    # has no alternate screen, so that frame stays).
    T capture-pane -p -J -t faults 2>/dev/null | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}

{
  record "Write marker" "echo chosen > chosen.txt" "Writes chosen.txt"
  record "Second" "echo second > chosen.txt" "The second option"
} >"$dir/MENU.MNU"
# The blank program: says that it runs, keeps its pid, waits.
cat >"$dir/blank.sh" <<'EOF'
#!/bin/sh
echo $$ > blank.pid
echo "blank program running"
exec sleep 30
EOF
chmod +x "$dir/blank.sh"

# A new server with a shell in the pane (no core files from SIGSEGV).
server() {
  T kill-server 2>/dev/null
  T -f /dev/null new-session -d -s faults -x 80 -y 25 "env -i PATH=$PATH HOME=$dir LANG=C.UTF-8 TERM=tmux-256color PS1='prompt\$ ' sh"
  T set -g window-size manual
  T send-keys -t faults "ulimit -c 0; cd $dir" Enter
}
# Clears the pane, writes a marker, starts porticor with the environment given.
runs=0
start() {
  runs=$((runs + 1))
  marker="marker-before-run-$runs"
  rm -f "$dir/chosen.txt" "$dir/blank.pid"
  T send-keys -t faults "clear; echo $marker; env COMSPEC=/bin/sh $* $bin/porticor; echo \"exit status \$?\"" Enter
  waitFor "Porticor 4.7" || { fail "no menu ($*)"; return 1; }
}
porticorPid() { pgrep -P "$(pane '#{pane_pid}')" -f "$bin/porticor\$" | head -1; }

givenBack() {  # givenBack STATUS WHAT
  waitFor "exit status $1" || { fail "$2: no 'exit status $1'"; return; }
  local bad=""
  [ "$(pane '#{alternate_on}')" = 0 ] || bad="$bad alternate screen on;"
  [ "$(pane '#{cursor_flag}')" = 1 ] || bad="$bad cursor hidden;"
  [ "$(pane '#{mouse_any_flag}#{mouse_button_flag}#{mouse_sgr_flag}#{mouse_all_flag}')" = 0000 ] ||
    bad="$bad mouse modes on;"
  screen | grep -q "^$marker\$" || bad="$bad the earlier content is not back;"
  screen | grep -q "Porticor 4.7" && bad="$bad the menu is still shown;"
  [ -z "$bad" ] || { fail "$2:$bad"; return; }
  pass
}

# --- Signals in the menu, in a window and during a program blank ------------------------
server
for signal in TERM HUP SEGV; do
  case $signal in TERM) status=143 ;; HUP) status=129 ;; SEGV) status=139 ;; esac

  start || continue
  kill -$signal "$(porticorPid)"
  givenBack $status "SIG$signal in the menu"

  start || continue
  if [ $signal = HUP ]; then
    T send-keys -t faults M-s
    waitFor "System Statistics" || waitFor "Statistics" || fail "no statistics window"
  else
    T send-keys -t faults 9
    waitFor "( Invalid Key!" || fail "no invalid-key help"
  fi
  kill -$signal "$(porticorPid)"
  givenBack $status "SIG$signal in a window"

  start || continue
  T send-keys -t faults M-b
  waitFor "( Blank Screen Options! )" || fail "no blank options"
  T send-keys -t faults Down Enter
  waitFor "Blank Program: [" || fail "no program prompt"
  T send-keys -t faults C-End "./blank.sh" Enter
  if waitFor "blank program running"; then
    blank=$(cat "$dir/blank.pid")
    kill -$signal "$(porticorPid)"
    givenBack $status "SIG$signal during a program blank"
    sleep 0.2
    # Gone, or a zombie where nothing reaps orphans.
    if ps -o stat= -p "$blank" 2>/dev/null | grep -qv '^Z'; then
      fail "SIG$signal during a program blank: the blank program still runs"
      kill "$blank" 2>/dev/null
    else
      pass
    fi
  else
    fail "SIG$signal: the blank program did not start"
    kill -TERM "$(porticorPid)"
    waitFor "exit status"
  fi
done

# --- Too small, and back ---------------------------------------------------------------------
start && {
  T resize-window -t faults -x 60 -y 20
  waitFor "porticor needs a terminal of at least 80 x 24" && pass || fail "no notice at 60 x 20"
  T resize-window -t faults -x 80 -y 25
  if waitFor "Porticor 4.7" && screen | grep -q "1  Write marker"; then pass; else fail "no menu back at 80 x 25"; fi
  T send-keys -t faults 1
  givenBack 0 "the end after the resize"
}

# --- Terminal kinds: the menu shows and keys work ------------------------------------------------
for kind in TERM=linux TERM=xterm-256color TERM=vt100 NO_COLOR=1; do
  start "$kind" || continue
  bad=""
  screen | grep -q "Write marker" || bad="$bad no option title;"
  screen | grep -q "Writes chosen.txt" || bad="$bad no description;"
  T send-keys -t faults 9
  waitFor "( Invalid Key!" || bad="$bad no help on an invalid key;"
  T send-keys -t faults Escape
  sleep 0.3
  T send-keys -t faults Down
  waitFor "The second option" || bad="$bad Down did not move the highlight;"
  T send-keys -t faults Enter
  waitFor "exit status 0" || bad="$bad Enter did not launch;"
  [ "$(cat "$dir/chosen.txt" 2>/dev/null)" = "" ] || bad="$bad a command ran;"
  grep -q "echo second" "$dir/doit.bat" 2>/dev/null || bad="$bad doit.bat does not hold option 2;"
  [ -z "$bad" ] && pass || fail "$kind:$bad"
done

# --- The screen at the end: put back, or left as the shell left it --------------------------------
# param.men line 11 "No": the shell clears the screen in the menu colours at
# its end, and that cleared screen is what stays.
printf '%s\r\n' MENU "Press an option's key, or click it, to start it" LPT1: Exploding None Yes \
  MM/DD/YYYY "12 hr." No No No Yes 300 "Press any key" "" Message No No >"$dir/param.men"
start && {
  T send-keys -t faults 1
  if waitFor "exit status 0"; then
    bad=""
    [ "$(pane '#{alternate_on}')" = 0 ] || bad="$bad alternate screen on;"
    [ "$(pane '#{cursor_flag}')" = 1 ] || bad="$bad cursor hidden;"
    screen | grep -q "$marker" && bad="$bad the earlier content came back;"
    screen | grep -q "Porticor 4.7" && bad="$bad the menu is still shown;"
    # The cursor was at the top left when the shell started: what comes
    # next comes there (the shell's word of where the commands went).
    screen | head -1 | grep -q "^porticor: the chosen option's commands went to" || bad="$bad not written at the top left;"
    rowColours 12 | grep -qF $'\e[48;5;19m' || bad="$bad row 12 is not blue;"
    rowColours 25 | grep -qF $'\e[48;5;19m' || bad="$bad row 25 is not blue;"
    [ -z "$bad" ] && pass || fail "RestoreScreen No:$bad"

  else
    fail "RestoreScreen No: the shell did not end"
  fi
}
rm -f "$dir/param.men"
# The default, "Yes": the screen found at the start is put back.
start && {
  T send-keys -t faults 1
  givenBack 0 "RestoreScreen Yes"
  rowColours 12 | grep -qF $'\e[48;5;19m' && fail "RestoreScreen Yes: blue left on the screen" || pass
}

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

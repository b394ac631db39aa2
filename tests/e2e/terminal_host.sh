#!/bin/bash
# The terminal host in a real terminal: keyecho in a private tmux server at
# 80 x 25. Box characters and colours at each colour depth, keys typed
# through tmux and SGR mouse reports arriving as the right DOS keys and
# mouse state, a small terminal, a program run with the terminal handed
# over, and the terminal given back after q, after SIGTERM and after
# Ctrl+Alt+Del.
set -u
bin=$(cd "${1:?usage: terminal_host.sh BINARY_DIRECTORY}" && pwd)
keyecho=$bin/keyecho
[ -x "$keyecho" ] || { echo "FAIL: no $keyecho"; exit 1; }
command -v tmux >/dev/null 2>&1 || { echo "SKIP: tmux is not installed (scripts/packages.txt installs it)"; exit 77; }
work=$(mktemp -d)
runs=0
socket=$work/tmux-$runs  # the server's socket lives in the work directory, removed at the end
trap 'tmux -S "$socket" kill-server 2>/dev/null; rm -rf "$work"' EXIT

cat >"$work/tmux.conf" <<'EOF'
set -g default-terminal tmux-256color
set -g status off
EOF
T() { tmux -S "$socket" -f "$work/tmux.conf" "$@"; }

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
screen() { T capture-pane -p -t e2e; }
colours() { T capture-pane -p -e -t e2e; }
row() { screen | sed -n "${1}p"; }
pane() { T display -p -t e2e "$1"; }
# Waits up to five seconds for a command to succeed.
waitFor() {
  local i
  for i in $(seq 50); do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
}
keysRead() { row 6 | sed -n 's/.*keys read: *\([0-9]*\).*/\1/p'; }
lastKey() { row 7 | sed -n 's/.*last key: *\([0-9A-F ]*[0-9A-F]\).*/\1/p'; }

# A shell in the pane, a marker line, then keyecho with the environment given.
start() {
  T kill-server 2>/dev/null
  runs=$((runs + 1))
  socket=$work/tmux-$runs  # a new server each time: no race with the one going away
  T new-session -d -s e2e -x 80 -y 25 "env -i PATH=$PATH HOME=$work TERM=tmux-256color LANG=C.UTF-8 sh"
  T set -g window-size manual  # (in the configuration file it crashes tmux 3.3a)
  T send-keys -t e2e "echo marker-before; $* $keyecho; echo \"exit status \$?\"" Enter
  if ! waitFor 'screen | grep -q "keys read:"'; then
    echo "FAIL: keyecho did not start ($*): $(screen)"
    exit 1
  fi
}

# Sends keys with tmux and checks the DOS key text keyecho read.
expectKey() {
  local expected=$1
  shift
  local before
  before=$(keysRead)
  T send-keys -t e2e "$@"
  if ! waitFor '[ "$(keysRead)" != "$before" ]'; then
    fail "no key arrived for send-keys $*"
    return
  fi
  [ "$(lastKey)" = "$expected" ] || fail "send-keys $*: got '$(lastKey)', expected '$expected'"
}

expectGivenBack() {  # after keyecho ended with the status
  waitFor "screen | grep -q 'exit status $1'" || fail "no 'exit status $1' after the end: $(screen)"
  screen | grep -q marker-before || fail "the screen before keyecho did not come back"
  [ "$(pane '#{alternate_on}')" = 0 ] || fail "alternate screen not left"
  [ "$(pane '#{mouse_any_flag}#{mouse_sgr_flag}#{mouse_button_flag}')" = 000 ] || fail "mouse modes left on"
  [ "$(pane '#{cursor_flag}')" = 1 ] || fail "cursor left hidden"
  T send-keys -t e2e "stty -a | tr ' ' '\\n' | grep -x -e icanon -e echo -e isig | tr '\\n' ,; echo" Enter
  waitFor 'screen | grep -q "isig,icanon,echo,"' || fail "tty modes not restored: $(screen | tail -3)"
}

# --- 24-bit colour: the box, the glyphs, the exact VGA colours -----------------------
start COLORTERM=truecolor
row 2 | grep -q '╔══*  *keyecho  *═*╗' || fail "top of the box: $(row 2)"
row 12 | grep -q '^    ║ .* ║$' || fail "side of the box: $(row 12)"
row 22 | grep -q '╚══*╝' || fail "bottom of the box: $(row 22)"
row 24 | grep -q '████████████████   ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼' || fail "glyphs: $(row 24)"
row 21 | grep -q 'video mode 3' || fail "colour mode: $(row 21)"
colours | sed -n 2p | grep -qF $'\e[38;2;255;255;85m╔' || fail "yellow frame in 24-bit colour"
colours | sed -n 2p | grep -qE $'\e\\[48;2;170;0;0m( |\e\\[[0-9;]*m)*keyecho' || fail "red title in 24-bit colour"
colours | grep -qF $'\e[48;2;0;0;170m' || fail "blue background in 24-bit colour"
colours | sed -n 24p | grep -qF $'\e[38;2;170;85;0m█' || fail "brown block in 24-bit colour"

# Keys, each with the DOS key text of the key read.
expectKey "61" a
expectKey "5A" Z
expectKey "00 1E" M-a
expectKey "00 2D" M-x
expectKey "00 3B" F1
expectKey "00 3F" F5
expectKey "00 44" F10
expectKey "00 86" F12
expectKey "00 48" Up
expectKey "00 50" Down
expectKey "00 73" C-Left
expectKey "00 74" C-Right
expectKey "00 77" C-Home
expectKey "00 75" C-End
expectKey "00 47" Home
expectKey "00 4F" End
expectKey "00 49" PPage
expectKey "00 51" NPage
expectKey "00 52" IC
expectKey "00 53" DC
expectKey "00 0F" BTab
expectKey "1B" Escape
expectKey "0D" Enter
expectKey "09" Tab
expectKey "08" BSpace
expectKey "82" -l "é"
expectKey "03" C-c
screen | grep -q "keys read:" || fail "Ctrl-C ended keyecho"

# Mouse: SGR reports sent raw.
T send-keys -t e2e -l $'\e[<0;10;5M'
waitFor 'row 18 | grep -q "row 5 col 10 buttons 1"' || fail "left press: $(row 18)"
row 19 | grep -q "last press: row 5 col 10 buttons 1" || fail "left press recorded: $(row 19)"
T send-keys -t e2e -l $'\e[<0;10;5m'
waitFor 'row 18 | grep -q "row 5 col 10 buttons 0"' || fail "left release: $(row 18)"
T send-keys -t e2e -l $'\e[<2;30;12M\e[<2;30;12m'
waitFor 'row 19 | grep -q "last press: row 12 col 30 buttons 2"' || fail "right click: $(row 19)"
waitFor 'row 18 | grep -q "row 12 col 30 buttons 0"' || fail "right release: $(row 18)"
# The pointer shows the cell under it with its colours inverted (17h becomes 60h).
T send-keys -t e2e -l $'\e[<35;40;15M'
waitFor 'row 18 | grep -q "row 15 col 40 buttons 0"' || fail "motion: $(row 18)"
colours | sed -n 15p | grep -qF '48;2;170;85;0m ' || fail "pointer not drawn at row 15"
T send-keys -t e2e -l $'\e[<35;40;16M'
waitFor 'colours | sed -n 16p | grep -qF "48;2;170;85;0m "' || fail "pointer did not move"
colours | sed -n 15p | grep -qF '48;2;170;85;0m' && fail "pointer left behind at row 15"

# A terminal too small shows the notice until it is large enough again; the
# program goes on running meanwhile.
T resize-window -t e2e -x 60 -y 20
waitFor 'screen | grep -q "porticor needs a terminal of at least 80 x 24"' || fail "no notice when small: $(screen)"
T send-keys -t e2e b
sleep 0.3
T resize-window -t e2e -x 80 -y 25
waitFor 'row 2 | grep -q "╔══*  *keyecho"' || fail "box not back after the resize: $(screen)"
[ "$(lastKey)" = 62 ] || fail "key typed while small: got '$(lastKey)'"

T send-keys -t e2e q
expectGivenBack 0

# --- 256 colours -----------------------------------------------------------------
start
colours | sed -n 2p | grep -qF $'\e[38;5;227m╔' || fail "yellow frame in 256 colours"
colours | grep -qF $'\e[48;5;19m' || fail "blue background in 256 colours"
colours | sed -n 24p | grep -qF $'\e[38;5;130m█' || fail "brown block in 256 colours"
T send-keys -t e2e q
expectGivenBack 0

# --- 16 colours (rxvt-unicode's entry has 88) --------------------------------------
start TERM=rxvt-unicode
colours | sed -n 2p | grep -qF $'\e[93m╔' || fail "yellow frame in 16 colours: $(colours | sed -n 2p | cat -v)"
colours | sed -n 24p | grep -qF $'\e[33m█' || fail "brown block in 16 colours"
T send-keys -t e2e q
expectGivenBack 0

# --- 8 colours: bright as bold ---------------------------------------------------------
start TERM=screen
colours | sed -n 2p | grep -qF $'\e[1m\e[33m╔' || fail "bold yellow frame in 8 colours: $(colours | sed -n 2p | cat -v)"
T send-keys -t e2e q
expectGivenBack 0

# --- NO_COLOR: a monochrome machine ---------------------------------------------------
start NO_COLOR=1
row 21 | grep -q 'video mode 7' || fail "NO_COLOR did not select mode 7: $(row 21)"
colours | grep -qE $'\e\\[(3[0-7]|4[0-7]|9[0-7]|10[0-7])m|\e\\[[34]8;' && fail "colours despite NO_COLOR"
colours | sed -n 2p | grep -qF $'\e[1m╔' || fail "intense frame in monochrome"
T send-keys -t e2e q
expectGivenBack 0

# --- A program run with the terminal handed to it ----------------------------------------
start "KEYECHO_RUN='echo child-output; sleep 1'"
T send-keys -t e2e r
waitFor 'screen | grep -q child-output' || fail "the child's output did not show: $(screen)"
[ "$(pane '#{alternate_on}')" = 0 ] || fail "alternate screen not left for the child"
[ "$(pane '#{mouse_any_flag}')" = 0 ] || fail "mouse modes on for the child"
waitFor 'row 20 | grep -q "program status: 0"' || fail "no status after the program: $(row 20)"
row 2 | grep -q '╔══*  *keyecho' || fail "screen not repainted after the program: $(screen)"
[ "$(pane '#{alternate_on}')" = 1 ] || fail "alternate screen not taken back"
expectKey "00 3B" F1
T send-keys -t e2e q
expectGivenBack 0

# --- Not a terminal: a clear message, nothing taken over -------------------------------------
message=$("$keyecho" </dev/null 2>&1 >/dev/null)
status=$?
[ "$status" = 1 ] || fail "keyecho without a terminal: status $status"
echo "$message" | grep -q "must be a terminal" || fail "keyecho without a terminal said: $message"

# --- SIGINT is ignored; SIGTERM puts the terminal back, and the status tells of the signal ------------------
start
pid=$(pgrep -P "$(pane '#{pane_pid}')" -f "^$keyecho")
kill -INT "$pid"
expectKey "00 3C" F2
kill -TERM "$pid"
expectGivenBack 143

# --- Ctrl+Alt+Del restarts the machine: the process ends with status 3 --------------------
start
T send-keys -t e2e -l $'\e[3;7~'
expectGivenBack 3

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "terminal host: all checks passed"

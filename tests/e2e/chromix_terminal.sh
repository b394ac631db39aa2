#!/bin/bash
# chromix in the terminal (tmux, 80 x 25, no display server): half-block
# cells appear, in 24-bit colour with COLORTERM=truecolor and without any
# colour under NO_COLOR; in the C locale coloured blanks, or without colour
# ASCII look-alikes, and not a byte outside ASCII; a key ends it with exit
# code 0; SIGTERM ends it too; each time the terminal is given back (the
# shell's screen with what was on it, the normal screen, the cursor shown,
# the attributes reset).
#
#   tests/e2e/chromix_terminal.sh BINDIR
set -u
bin=${1:?usage: $0 BINDIR}
chromix="$(cd "$bin" && pwd)/chromix"

fail() {
  echo "FAIL: $*"
  [ -n "${server:-}" ] && tmux -L "$server" capture-pane -p -e -t chromix 2>/dev/null | sed 's/\x1b/\\e/g' | head -30
  exit 1
}
[ -x "$chromix" ] || fail "no $chromix"
command -v tmux >/dev/null 2>&1 || { echo "SKIP: tmux is not installed (scripts/packages.txt installs it)"; exit 77; }

server="chromix-e2e-$$"
work=$(mktemp -d)
bytes="$work/pane.bytes"
t() { tmux -L "$server" "$@"; }
cleanup() { tmux -L "$server" kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

# A plain shell with a known prompt and no display server.
t -f /dev/null new-session -d -s chromix -x 80 -y 25 \
  env -u DISPLAY -u WAYLAND_DISPLAY -u NO_COLOR -u COLORTERM PS1='$ ' LANG=C.UTF-8 \
  bash --norc --noprofile -i || fail "tmux did not start"
t set-option -g status off >/dev/null

screen() { t capture-pane -p -t chromix; }
screen_e() { t capture-pane -p -e -t chromix; }
flag() { t display-message -p -t chromix "#{$1}"; }

# Waits (up to $2 tenths of a second) until the shell's screen shows $1.
wait_for() {
  for _ in $(seq "${2:-100}"); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
# Waits until the pane shows half-block cells.
wait_for_blocks() {
  for _ in $(seq 100); do
    [ "$(flag alternate_on)" = 1 ] && screen | grep -q '[▀▄]' && return 0
    sleep 0.1
  done
  return 1
}

# Checks the terminal was given back: the normal screen with its earlier
# lines, no half-blocks left, the cursor shown, attributes reset.
check_given_back() {
  local marker=$1 rc_line=$2
  wait_for "$rc_line" 100 || fail "no '$rc_line' after chromix ended"
  [ "$(flag alternate_on)" = 0 ] || fail "still on the alternate screen"
  [ "$(flag cursor_flag)" = 1 ] || fail "the cursor is still hidden"
  screen | grep -qF "$marker" || fail "the earlier screen content '$marker' is gone"
  screen | grep -q '[▀▄█]' && fail "half-blocks left on the normal screen"
  # What the shell prints afterwards carries no colour or attribute.
  t send-keys -t chromix "echo plain-after-$marker" Enter
  wait_for "plain-after-$marker" 50 || fail "the shell does not answer after chromix"
  local line
  line=$(screen_e | grep -F "plain-after-$marker" | grep -v echo)
  case "$line" in
    *$'\e['*) fail "attributes not reset: $(printf '%s' "$line" | sed 's/\x1b/\\e/g')" ;;
  esac
  return 0
}

wait_for '$' 50 || fail "no shell prompt"

# ascii_only FILE END: once what the pane received, piped to FILE, reaches
# the text END that the shell printed after chromix, the pipe is closed;
# true when FILE holds chromix's drawing (its escape sequences) and no byte
# outside ASCII.
ascii_only() {
  for _ in $(seq 100); do
    grep -q "$2" "$1" 2>/dev/null && break
    sleep 0.1
  done
  t pipe-pane -t chromix
  grep -q "$2" "$1" || fail "the pane's bytes did not reach $1"
  grep -q $'\e\\[[0-9;]*m' "$1" || fail "no drawing in the pane's bytes in $1"
  ! LC_ALL=C grep -q $'[\x80-\xff]' "$1"
}

# 1. 24-bit colour, ended by a key.
t send-keys -t chromix "echo before-truecolor" Enter
wait_for "before-truecolor" || fail "the shell did not echo"
t send-keys -t chromix "COLORTERM=truecolor '$chromix'; echo chromix-rc=\$?" Enter
wait_for_blocks || fail "no half-block cells appeared"
sleep 0.5
[ "$(flag cursor_flag)" = 0 ] || fail "the cursor is shown while chromix draws"
screen_e | grep -q $'\e\\[38;2;[0-9]*;[0-9]*;[0-9]*m[▀▄█]' || fail "the half-blocks are not in 24-bit colour"
cells=$(screen | grep -o '[▀▄]' | wc -l)
echo "truecolor: $cells half-block cells"
[ "$cells" -ge 20 ] || fail "only $cells half-block cells"
t send-keys -t chromix x
check_given_back before-truecolor chromix-rc=0
echo "ok: truecolor, a key ends it with exit code 0, the terminal given back"

# 2. NO_COLOR: mode 2 only, shapes without colour.
t send-keys -t chromix "clear; echo before-mono" Enter
wait_for "before-mono" || fail "the shell did not echo"
t send-keys -t chromix "NO_COLOR=1 COLORTERM=truecolor '$chromix'; echo mono-rc=\$?" Enter
wait_for_blocks || fail "no half-block cells under NO_COLOR"
sleep 0.3
screen_e | grep -q $'\e\\[[0-9;]*[34]8;' && fail "colours drawn under NO_COLOR"
t send-keys -t chromix Enter
check_given_back before-mono mono-rc=0
echo "ok: NO_COLOR draws without colour, a key ends it"

# 4. The C locale: no UTF-8. Coloured blanks, and with NO_COLOR the ASCII
# look-alikes of the half-blocks, full cells in reverse video. What tmux
# received is piped to a file, so that every byte of it can be looked at.
t send-keys -t chromix "clear; echo before-c-locale" Enter
wait_for "before-c-locale" || fail "the shell did not echo"
t pipe-pane -o -t chromix "cat > '$bytes'"
t send-keys -t chromix "LC_ALL=C '$chromix'; echo c-rc=\$?" Enter
wait_for_cells() {  # $1: a pattern of the pane with its escapes
  for _ in $(seq 100); do
    [ "$(flag alternate_on)" = 1 ] && screen_e | grep -q -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
wait_for_cells $'\e\\[4[1-7]m ' || wait_for_cells $'\e\\[48;5;[0-9]*m ' || fail "no coloured blanks in the C locale"
sleep 0.3
screen | grep -q '[▀▄█]' && fail "half-blocks drawn in the C locale"
t send-keys -t chromix x
check_given_back before-c-locale c-rc=0
ascii_only "$bytes" c-rc=0 || fail "bytes outside ASCII sent in the C locale"
echo "ok: the C locale gets coloured blanks, no byte outside ASCII"

t send-keys -t chromix "clear; echo before-c-mono" Enter
wait_for "before-c-mono" || fail "the shell did not echo"
t pipe-pane -o -t chromix "cat > '$bytes'"
t send-keys -t chromix "LC_ALL=C NO_COLOR=1 '$chromix'; echo c-mono-rc=\$?" Enter
wait_for_cells '["_]' || fail "no ASCII look-alikes in the C locale without colour"
wait_for_cells $'\e\\[7m ' || fail "no full cells in reverse video"
t send-keys -t chromix x
check_given_back before-c-mono c-mono-rc=0
ascii_only "$bytes" c-mono-rc=0 || fail "bytes outside ASCII sent in the C locale without colour"
echo "ok: the C locale without colour gets ASCII look-alikes and reverse video"

# 3. SIGTERM: the terminal is given back too.
t send-keys -t chromix "clear; echo before-term" Enter
wait_for "before-term" || fail "the shell did not echo"
t send-keys -t chromix "'$chromix'; echo term-rc=\$?" Enter
wait_for_blocks || fail "no half-block cells (SIGTERM run)"
shell_pid=$(flag pane_pid)
chromix_pid=$(pgrep -P "$shell_pid" -x chromix | head -n1)
[ -n "$chromix_pid" ] || fail "cannot find the chromix process"
kill -TERM "$chromix_pid"
check_given_back before-term term-rc=143
echo "ok: SIGTERM ends it with the terminal given back"

echo "PASS: chromix terminal: half-block cells, a key ends it, the terminal given back"

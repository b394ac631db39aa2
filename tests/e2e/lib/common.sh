# The set-up the end-to-end scripts share, sourced after `bin=$1`:
#   source "$(dirname "$0")/lib/common.sh"
# A fresh directory $dir for the test's files, a private tmux server whose
# socket lives in it, both removed at the end, and the helpers that drive the
# server and write the menu files.

# The terminal host writes UTF-8 where the locale's codeset is UTF-8 (else
# the alternate character set): the tests run in C.UTF-8 unless they say
# otherwise, whatever locale the suite was started in.
export LANG=C.UTF-8
unset LC_ALL LC_CTYPE

# A script that cannot run here says why and ends with status 77, which the
# test runner reports as skipped. Every script drives tmux but one that sets
# no_tmux before it sources this.
skip() { echo "SKIP: $*"; exit 77; }
[ -n "${no_tmux:-}" ] || command -v tmux >/dev/null 2>&1 || skip "tmux is not installed (scripts/packages.txt installs it)"

dir=$(mktemp -d)
sock=$dir/tmux.sock  # a script that starts a second server points $sock elsewhere in $dir
cleanup() { tmux -S "$sock" kill-server 2>/dev/null || true; rm -rf "$dir"; }
trap cleanup EXIT
T() { tmux -S "$sock" "$@"; }
fail() { echo "FAIL: $*"; echo "--- screen:"; T capture-pane -p || true; exit 1; }
row() { T capture-pane -p | sed -n "$1p"; }

wait_for() {  # wait_for TEXT: until the pane shows it (at most 10 s)
  local i
  for i in $(seq 100); do
    T capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
wait_gone() {  # wait_gone TEXT: until the pane no longer shows it (at most 10 s)
  local i
  for i in $(seq 100); do
    T capture-pane -p | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  return 1
}
wait_until() {  # wait_until COMMAND...: until it succeeds (at most 10 s)
  local i
  for i in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
row_shows() { row "$1" | grep -q -- "$2"; }  # row_shows ROW PATTERN
not() { ! "$@"; }  # not COMMAND...: for wait_until

# The processes of this test's own pane: other tests run on the same machine.
descendants() {  # descendants PID: every process below it
  local child
  for child in $(pgrep -P "$1"); do echo "$child"; descendants "$child"; done
}
# pane_pids COMMAND-LINE: the processes below the pane that run it (with
# any further arguments after it).
pane_pids() {
  local p args
  for p in $(descendants "$(T display -p '#{pane_pid}')"); do
    args=$(ps -o args= -p "$p") || continue
    case $args in "$1" | "$1 "*) echo "$p" ;; esac
  done
}
running() { [ -n "$(pane_pids "$1")" ]; }  # running COMMAND-LINE
# wait_running COMMAND-LINE: until a process of the pane runs it, so that a
# key or signal sent next reaches that command (at most 10 s).
wait_running() { wait_until running "$1"; }

# Mouse buttons as raw SGR reports: 0 is the left button, 2 the right.
press() {  # press ROW COL BUTTON SECONDS: hold, then release
  T send-keys -l $'\e[<'"$3;$2;$1M"
  sleep "$4"
  T send-keys -l $'\e[<'"$3;$2;$1m"
}
click() { press "$1" "$2" "$3" 0.15; }  # click ROW COL BUTTON

source "$(dirname "${BASH_SOURCE[0]}")/menu_record.sh"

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

# Mouse buttons as raw SGR reports: 0 is the left button, 2 the right.
press() {  # press ROW COL BUTTON SECONDS: hold, then release
  T send-keys -l $'\e[<'"$3;$2;$1M"
  sleep "$4"
  T send-keys -l $'\e[<'"$3;$2;$1m"
}
click() { press "$1" "$2" "$3" 0.15; }  # click ROW COL BUTTON

# One 700-byte record of a .MNU file: title, the first of the ten command
# lines, description, password (none if not given). A record of a .MN2 file
# is its parent's title in 25 bytes, then one of these.
record() {  # record TITLE COMMAND DESCRIPTION [PASSWORD]
  record_lines "$1" "$3" "${4:-}" "$2"
}
# The same with several command lines.
record_lines() {  # record_lines TITLE DESCRIPTION PASSWORD LINE...
  local title=$1 description=$2 password=$3 lines="" n=0 line
  shift 3
  for line in "$@"; do lines+=$(printf '%-60.60s' "$line"); n=$((n + 1)); done
  printf '%-25.25s%s%*s%-50.50s%-25.25s' "$title" "$lines" $((600 - 60 * n)) "" "$description" "$password"
}

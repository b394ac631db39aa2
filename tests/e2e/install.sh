#!/bin/bash
# cmake --install into a temporary prefix: the five programs in bin/, the
# six man pages in share/man, compressed, each of them rendered by man
# without a warning, and the installed porticor-session finding porticor
# and chromix next to itself with nothing of the build on PATH.
set -eu
command -v tmux >/dev/null 2>&1 || { echo "SKIP: tmux is not installed (scripts/packages.txt installs it)"; exit 77; }
bin=$(cd "$1" && pwd)
build=$(dirname "$bin")
dir=$(mktemp -d)
# cmake --install leaves its list of files in the build directory: the one
# found there before is put back afterwards, or none.
manifest=$build/install_manifest.txt
mkdir "$dir/saved"
[ -e "$manifest" ] && cp -p "$manifest" "$dir/saved/"
cleanup() {
  T kill-server 2>/dev/null || true
  if [ -e "$dir/saved/install_manifest.txt" ]; then cp -p "$dir/saved/install_manifest.txt" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$dir"
}
trap cleanup EXIT
passed=0 failed=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@"; then passed=$((passed + 1)); else echo "FAIL: $what"; failed=$((failed + 1)); fi
}

# A private tmux server whose socket lives in the temporary directory.
T() { tmux -S "$dir/tmux" -f /dev/null "$@"; }

prefix=$dir/prefix
cmake --install "$build" --prefix "$prefix" > "$dir/install.log" || { cat "$dir/install.log"; exit 1; }

for program in porticor porticor-session chromix porsetup porticor-login; do
  check "bin/$program installed and executable" test -x "$prefix/bin/$program"
done

renders() {  # renders PAGE: man formats it, says nothing on stderr, and names it
  local page=$1 name
  name=$(basename "$page" | sed 's/\.[0-9]\.gz$//')
  MANWIDTH=80 man --warnings -l "$page" > "$dir/page.txt" 2> "$dir/page.err" &&
    [ ! -s "$dir/page.err" ] &&
    grep -qi "^NAME" "$dir/page.txt" &&
    grep -q "^ *$name" "$dir/page.txt" ||
    { cat "$dir/page.err"; return 1; }
}
for page in man1/porticor.1.gz man1/porticor-session.1.gz man1/chromix.1.gz man1/porsetup.1.gz \
            man1/porticor-login.1.gz man5/porticor.5.gz; do
  check "share/man/$page installed" test -f "$prefix/share/man/$page"
  check "share/man/$page renders" renders "$prefix/share/man/$page"
done

# The installed session, with only the system's directories on PATH: its one
# option notes where chromix is found, then ends the session.
source "$(dirname "$0")/lib/menu_record.sh"
mkdir "$dir/menu"
record "Find chromix" $'command -v chromix > found.txt\nexit' "Notes chromix and leaves" > "$dir/menu/MENU.MNU"
T new-session -d -x 80 -y 25 \
  "env PATH=/usr/bin:/bin $prefix/bin/porticor-session $dir/menu; echo session-ended > $dir/ended; sleep 30"
shown() {
  local i
  for i in $(seq 100); do
    T capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
check "installed porticor-session starts porticor" shown "Find chromix"
T send-keys 1
ended() {
  local i
  for i in $(seq 100); do [ -s "$dir/ended" ] && return 0; sleep 0.1; done
  return 1
}
check "the option's exit ends the session" ended
check "chromix found next to the session" grep -qx "$prefix/bin/chromix" "$dir/menu/found.txt"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

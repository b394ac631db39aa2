#!/bin/bash
# The programs' command lines without a terminal (standard input /dev/null,
# as under CI): --version and --help answer, a usage error says so, and
# porticor refuses a state directory or a batch file's directory that other
# users may write before it needs the terminal.
set -eu
bin=$1
no_tmux=yes
source "$(dirname "$0")/lib/common.sh"

out=$("$bin/porticor" --version </dev/null) || fail "porticor --version failed"
version=${out#porticor }
[ "$out" = "porticor $version" ] && [ -n "$version" ] || fail "porticor --version said: $out"
[ "$("$bin/porsetup" --version </dev/null)" = "porsetup $version" ] || fail "porsetup has another version"
[ "$("$bin/chromix" --version </dev/null)" = "chromix $version" ] || fail "chromix has another version"
"$bin/porticor" --help </dev/null | grep -q -- "--batch FILE" || fail "porticor --help"
"$bin/chromix" --help </dev/null | grep -q "^usage: chromix" || fail "chromix --help"
status=0; "$bin/porticor" --bogus </dev/null 2>"$dir/err" || status=$?
[ "$status" = 2 ] && grep -q "unknown option --bogus" "$dir/err" || fail "a usage error gave $status: $(cat "$dir/err")"

# --state: made 0700 (before the terminal is found missing).
mkdir -m 700 "$dir/menu"
(cd "$dir/menu" && "$bin/porticor" --state ../given </dev/null >/dev/null 2>&1) || true
[ "$(stat -c %a "$dir/given")" = 700 ] || fail "--state made $(stat -c %a "$dir/given" 2>&1)"
# A state directory, or a batch file's directory, that others may write is refused.
mkdir -m 777 "$dir/open"
chmod 777 "$dir/open"
status=0; (cd "$dir/menu" && "$bin/porticor" --state "$dir/open" </dev/null 2>"$dir/err") || status=$?
[ "$status" = 1 ] && grep -q "no state directory: .* may be written by other users" "$dir/err" ||
  fail "an open state directory was taken: $(cat "$dir/err")"
status=0; (cd "$dir/menu" && "$bin/porticor" --batch "$dir/open/doit.bat" </dev/null 2>"$dir/err") || status=$?
[ "$status" = 1 ] && grep -q "no batch file: .* may be written by other users" "$dir/err" ||
  fail "an open batch file directory was taken: $(cat "$dir/err")"
[ ! -e "$dir/open/doit.bat" ] || fail "a batch file was written where others may write"
# A locked session refuses a menu directory others may write.
mkdir -m 775 "$dir/open-menu"
chmod 775 "$dir/open-menu"
status=0; (cd "$dir/open-menu" && "$bin/porticor" --kiosk </dev/null 2>"$dir/err") || status=$?
[ "$status" = 1 ] && grep -q "may be written by other users" "$dir/err" || fail "--kiosk took an open menu directory"
# And a menu file others may write.
mkdir -m 755 "$dir/open-file"
record "Hello" "echo hello" "" > "$dir/open-file/MENU.MNU"
chmod 666 "$dir/open-file/MENU.MNU"
status=0; (cd "$dir/open-file" && "$bin/porticor" --kiosk </dev/null 2>"$dir/err") || status=$?
[ "$status" = 1 ] && grep -q "MENU.MNU may be written by other users" "$dir/err" || fail "--kiosk took an open menu file"
echo "PASS"

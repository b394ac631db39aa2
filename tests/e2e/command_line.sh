#!/bin/bash
# The programs' command lines without a terminal (standard input /dev/null,
# as under CI): --version and --help answer, a usage error says so, and
# porticor --print-state prints the state directory by its rule.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"

out=$("$bin/porticor" --version </dev/null) || fail "porticor --version failed"
version=${out#porticor }
[ "$out" = "porticor $version" ] && [ -n "$version" ] || fail "porticor --version said: $out"
[ "$("$bin/porsetup" --version </dev/null)" = "porsetup $version" ] || fail "porsetup has another version"
[ "$("$bin/chromix" --version </dev/null)" = "chromix $version" ] || fail "chromix has another version"
"$bin/porticor" --help </dev/null | grep -q -- "--print-state" || fail "porticor --help"
"$bin/chromix" --help </dev/null | grep -q "^usage: chromix" || fail "chromix --help"
status=0; "$bin/porticor" --bogus </dev/null 2>"$dir/err" || status=$?
[ "$status" = 2 ] && grep -q "unknown option --bogus" "$dir/err" || fail "a usage error gave $status: $(cat "$dir/err")"

# A menu directory the user may write is its own state directory.
mkdir -m 700 "$dir/menu"
[ "$(cd "$dir/menu" && "$bin/porticor" --print-state </dev/null)" = "$(cd "$dir/menu" && pwd -P)" ] ||
  fail "the writable menu directory is not its own state directory"
# --state: made 0700, printed absolute.
(cd "$dir" && "$bin/porticor" --print-state --state given </dev/null) > "$dir/out"
[ "$(cat "$dir/out")" = "$(cd "$dir" && pwd -P)/given" ] || fail "--state printed $(cat "$dir/out")"
[ "$(stat -c %a "$dir/given")" = 700 ] || fail "--state made $(stat -c %a "$dir/given")"
# One others may write is refused.
mkdir -m 777 "$dir/open"
chmod 777 "$dir/open"
status=0; (cd "$dir/menu" && "$bin/porticor" --print-state --state "$dir/open" </dev/null 2>"$dir/err") || status=$?
[ "$status" = 1 ] && grep -q "may be written by other users" "$dir/err" || fail "an open state directory was taken"
# A shared menu directory (another user's, or one the user may not write):
# the state directory is under XDG_STATE_HOME, named after the menu's path.
mkdir -m 755 "$dir/shared"
if [ "$(id -u)" = 0 ]; then chown 65534:65534 "$dir/shared"; else chmod 555 "$dir/shared"; fi
state=$(cd "$dir/shared" && XDG_STATE_HOME="$dir/xdg" "$bin/porticor" --print-state </dev/null)
chmod 755 "$dir/shared"
expected="$dir/xdg/porticor/$(cd "$dir/shared" && pwd -P | sed 's|^/||; s|%|%25|g; s|-|%2D|g; s|/|-|g')"
[ "$state" = "$expected" ] || fail "the shared menu's state directory is $state, not $expected"
[ "$(stat -c %a "$state")" = 700 ] || fail "the state directory was made $(stat -c %a "$state")"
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

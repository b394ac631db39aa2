#!/bin/bash
# One command line for the five programs, as a table: -h and --help print
# the usage, --version the version line, both with status 0; a bad flag,
# or an operand that looks like one, gets a line naming it and "Try
# 'PROGRAM --help'." with status 2; and every man page of a program has the
# sections a reader looks for.
set -eu
bin=$1
top=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/lib/common.sh"
programs=(porticor porticor-session porticor-login porsetup chromix)
version=$("$bin/porticor" --version </dev/null)
version=${version#porticor }

# PROGRAM ARGUMENTS... | STATUS | what standard error says (after "PROGRAM: ")
bad_lines() {
  cat <<'TABLE'
porticor|--bogus|2|unknown option --bogus
porticor|-x|2|unknown option -x
porticor|--kiosk MENU|2|unexpected argument MENU
porticor|--state|2|--state needs a directory
porticor-session|--bogus|2|unknown option --bogus
porticor-session|--kiosk -menu|2|unknown option -menu
porticor-session|one two|2|unexpected argument two
porticor-login|--bogus|2|unknown option --bogus
porticor-login|--help extra|2|unexpected argument extra
porticor-login|-l|2|unknown option -l
porsetup|--bogus|2|unknown option --bogus
porsetup|build --bogus|2|unknown option --bogus
porsetup|show -x|2|unknown option -x
porsetup|show A B|2|unexpected argument B
porsetup|frobnicate|2|unknown command frobnicate
chromix|--bogus|2|unknown option --bogus
chromix|--version -x|2|unknown option -x
chromix|file|2|unexpected argument file
TABLE
}

for program in "${programs[@]}"; do
  for flag in -h --help; do
    status=0
    "$bin/$program" $flag </dev/null >"$dir/out" 2>"$dir/err" || status=$?
    [ "$status" = 0 ] || fail "$program $flag: status $status"
    head -1 "$dir/out" | grep -qiE "^usage: $program( |$)" || fail "$program $flag: $(head -1 "$dir/out")"
    [ ! -s "$dir/err" ] || fail "$program $flag wrote to standard error: $(cat "$dir/err")"
  done
  cmp -s <("$bin/$program" -h </dev/null) <("$bin/$program" --help </dev/null) || fail "$program: -h is not --help"
  [ "$("$bin/$program" --version </dev/null)" = "$program $version" ] || fail "$program --version"
done

while IFS='|' read -r program arguments expected_status message; do
  status=0
  (cd "$dir" && "$bin/$program" $arguments </dev/null >"$dir/out" 2>"$dir/err") || status=$?
  [ "$status" = "$expected_status" ] || fail "$program $arguments: status $status, not $expected_status"
  printf "%s: %s\nTry '%s --help'.\n" "$program" "$message" "$program" | cmp -s - "$dir/err" ||
    fail "$program $arguments said: $(cat "$dir/err")"
  [ ! -s "$dir/out" ] || fail "$program $arguments wrote to standard output: $(cat "$dir/out")"
done < <(bad_lines)
# Nothing of the refused command line ran.
[ -z "$(ls "$dir" | grep -vx -e out -e err)" ] || fail "a refused command line wrote files: $(ls "$dir")"

for program in "${programs[@]}"; do
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES "SEE ALSO"; do
    grep -qx "\.SH \"\?$section\"\?" "$top/man/$program.1" || fail "man/$program.1 has no $section section"
  done
done
echo PASS

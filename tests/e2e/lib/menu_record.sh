# The records of a .MNU file, for the end-to-end scripts (common.sh sources
# this; a script without it sources it alone).
#
# One 700-byte record: the title in 25 bytes, ten command lines of 60, the
# description in 50 and the password in 25. A record of a .MN2 file is its
# parent's title in 25 bytes, then one of these.
# Several command lines: "$(printf '%s\n' LINE...)" or $'LINE\nLINE'.
record() {  # record TITLE COMMANDS DESCRIPTION [PASSWORD]: COMMANDS a line each, at most ten
  local lines="" line n=0
  while IFS= read -r line; do
    lines+=$(printf '%-60.60s' "$line")
    n=$((n + 1))
  done <<< "$2"
  [ "$n" -le 10 ] || { echo "record: $n command lines for \"$1\", at most 10" >&2; return 1; }
  printf '%-25.25s%s%*s%-50.50s%-25.25s' "$1" "$lines" $((600 - 60 * n)) "" "$3" "${4:-}"
}

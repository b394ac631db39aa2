#!/bin/bash
# What a user adds to a "*" command line, through porticor-session in a real
# terminal (tmux, 80 x 25, a UTF-8 locale): hostile typed words and a file
# named $(touch PWNED) reach the option's command as literal arguments and
# run nothing; names in UTF-8 are listed legibly, and typed or picked they
# reach the command as the host's bytes; Alt-V opens café.txt.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"
export LC_ALL=C.UTF-8

# The option's command writes each argument it gets to args.out, a line each.
printf '%s\n' 'for a; do printf "[%s]\n" "$a"; done >> args.out' > "$dir/a"
{
  record "Typed" $'*sh a "\n*sh a "' "Two additions"
  record "Picked" '*sh a "' "One addition"
} > "$dir/MENU.MNU"
for name in '$(touch PWNED)' café.txt Grüße.txt 日本語.txt; do printf 'in %s\n' "$name" > "$dir/$name"; done

T -f /dev/null new-session -d -x 80 -y 25 "env PS1='prompt\$ ' sh"
T send-keys "$bin/porticor-session $dir" Enter
wait_for "Porticor 4.7" || fail "no menu screen"

args() {  # args LINE...: args.out holds these lines, then is emptied
  local i expected
  expected=$(printf '%s\n' "$@")
  for i in $(seq 100); do [ -s "$dir/args.out" ] && [ "$(wc -l < "$dir/args.out")" -ge $# ] && break; sleep 0.1; done
  [ "$(cat "$dir/args.out" 2>/dev/null)" = "$expected" ] || fail "arguments: $(cat -v "$dir/args.out" 2>/dev/null)"
  rm -f "$dir/args.out"
}

# Typed: shell code stays words; é and ü leave in UTF-8.
T send-keys 1
wait_for "( Command Addition Time! )" || fail "no command addition"
T send-keys -l 'x; touch PWNED; $(touch PWNED)'
T send-keys Enter
wait_for ">sh a " || fail "no second addition"
T send-keys -l '`touch PWNED` >PWNED "a  b" Grüße.txt'
T send-keys Enter
args '[x;]' '[touch]' '[PWNED;]' '[$(touch]' '[PWNED)]' '[`touch]' '[PWNED`]' '[>PWNED]' '[a  b]' '[Grüße.txt]'
wait_for "Porticor 4.7" || fail "the menu did not come back"

# Picked: the names listed legibly, each landing as one word.
T send-keys 2
wait_for "( Command Addition Time! )" || fail "no command addition"
pick() {  # pick PATTERN: Alt-F, the file pattern, the first name listed
  T send-keys M-f
  wait_for "Enter file spec:" || fail "no file spec prompt"
  T send-keys C-End
  T send-keys -l "$1"
  T send-keys Enter
  wait_for "file(s) found" || fail "no picker for $1"
  T send-keys Enter
  wait_gone "file(s) found" || fail "the picker stayed"
}
T send-keys M-f
wait_for "Enter file spec:" || fail "no file spec prompt"
T send-keys C-End
T send-keys -l '*.txt'
T send-keys Enter
wait_for "3 file(s) found" || fail "no picker of the .txt files"
for shown in café.txt Grüße.txt ■■■.txt; do
  T capture-pane -p | grep -qF "$shown" || fail "$shown is not listed"
done
T send-keys Escape
wait_gone "file(s) found" || fail "Esc did not close the picker"
pick '$*'
T send-keys -l ' '
pick 'c*'
T send-keys -l ' '
pick '???.txt'
T capture-pane -p | grep -qF '"$(touch PWNED)" café.txt ■■■.txt' || fail "the picked names in the field"
T send-keys Enter
args '[$(touch PWNED)]' '[café.txt]' '[日本語.txt]'
wait_for "Porticor 4.7" || fail "the menu did not come back"
[ ! -e "$dir/PWNED" ] || fail "a typed or picked name ran a command"

# Alt-V: café.txt typed opens the host's café.txt.
T send-keys M-v
wait_for "File to View:" || fail "no file prompt"
T send-keys C-End
T send-keys -l 'café.txt'
T send-keys Enter
wait_for "[ café.txt ]" || fail "café.txt was not opened"
T capture-pane -p | grep -qF "in caf" || fail "the file's text is not shown"
T send-keys Escape
wait_for "Porticor 4.7" || fail "the menu did not come back after the viewer"
[ ! -e "$dir/PWNED" ] || fail "a marker appeared"
echo "1 passed, 0 failed"

#!/bin/bash
# porticor-session's command line: --help and --version; --kiosk, --syslog
# and --state reach porticor, with --batch naming a file in a directory of
# the session's own (0700), the same after a command changed the directory;
# keys typed ahead run in a session and are dropped, never run nor prompted
# for, in a kiosk session, in a real terminal (tmux, 80 x 25).
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"

session=$bin/porticor-session
"$session" --version | grep -qE '^porticor-session [0-9]+\.[0-9]+' || fail "--version: $("$session" --version)"
"$session" --help | grep -qF "Usage: porticor-session [--kiosk] [--syslog] [--state DIRECTORY] [MENU-DIRECTORY]" ||
  fail "--help: $("$session" --help)"
for bad in "--bogus" "--state" "one two"; do
  # shellcheck disable=SC2086
  if "$session" $bad >/dev/null 2>&1; then fail "accepted: $bad"; fi
done

# The session beside a stand-in for porticor that notes how it was started
# (the batch file as the mode of its directory) and writes the batch file it
# was given: the first run's commands change the directory, the second run's
# end the session. In a session that is not a kiosk it leaves keys typed
# ahead. A line the shell cannot parse and a special built-in that fails
# come first, in doit.bat and typed ahead: each fails alone, the session
# goes on.
mkdir "$dir/stub" "$dir/menu" "$dir/menu/other" "$dir/start"
cp "$session" "$dir/stub/"
cat > "$dir/stub/porticor" <<EOF
#!/bin/sh
args= batch=
while [ \$# -gt 0 ]; do
  if [ "\$1" = --batch ]; then batch=\$2; args="\$args --batch \$(stat -c %a "\${batch%/*}")"; shift
  else args="\$args \$1"; fi
  shift
done
echo "run\$args in \$PWD" >> "$dir/calls"
if [ -s "$dir/runs" ]; then
  printf 'echo off\r\necho second > second.txt\r\nexit 0\r\n' > "\$batch"
else
  echo once > "$dir/runs"
  printf "ECHO OFF\\r\\nprintf '\\r\\n: > $dir/none/x\\r\\necho first > first.txt\\r\\ncd other\\r\\n" > "\$batch"
  [ -z "\${PORTICOR_TYPEAHEAD:-}" ] || printf ". $dir/none/x\\necho typed > typed.txt\\n" > "\$PORTICOR_TYPEAHEAD"
fi
EOF
chmod +x "$dir/stub/porticor"

for kind in session kiosk; do
  rm -f "$dir/calls" "$dir/runs" "$dir"/menu/*.txt "$dir"/menu/other/*.txt
  if [ $kind = kiosk ]; then options="--kiosk --syslog"; else options=""; fi
  # shellcheck disable=SC2086
  (cd "$dir/start" && "$dir/stub/porticor-session" $options --state ../state ../menu </dev/null) ||
    fail "$kind: the session did not end at exit 0"
  [ "$(cat "$dir/menu/first.txt")" = first ] || fail "$kind: the first run's commands did not run in the menu directory"
  [ "$(cat "$dir/menu/other/second.txt")" = second ] || fail "$kind: the second run's commands did not run where the first left"
  expected="run${options:+ $options} --state $dir/start/../state --batch 700 in $dir/menu
run${options:+ $options} --state $dir/start/../state --batch 700 in $dir/menu/other"
  [ "$(cat "$dir/calls")" = "$expected" ] || fail "$kind: porticor started as
$(cat "$dir/calls")
instead of
$expected"
  if [ $kind = kiosk ]; then
    [ ! -e "$dir/menu/other/typed.txt" ] || fail "kiosk: keys typed ahead ran"
  else
    [ -e "$dir/menu/other/typed.txt" ] || fail "session: keys typed ahead did not run"
  fi
done

# A porticor that cannot run where it is started says why and ends with
# status 1: that ends a session; a kiosk session says whom to ask, takes
# Enter and tries again, and ends only when its terminal is gone.
mkdir "$dir/failing"
cp "$session" "$dir/failing/"
cat > "$dir/failing/porticor" <<EOF
#!/bin/sh
echo x >> "$dir/failures"
[ "\$(wc -l < "$dir/failures")" -ge 2 ] || { echo "porticor: a menu directory others may write" >&2; exit 1; }
while [ "\$1" != --batch ]; do shift; done
printf 'echo off\r\nexit 0\r\n' > "\$2"
EOF
chmod +x "$dir/failing/porticor"
rm -f "$dir/failures"
if (cd "$dir/menu" && printf '\n' | "$dir/failing/porticor-session" . > "$dir/failing.out" 2>&1); then
  fail "session: a porticor that could not run did not end the session"
fi
[ "$(wc -l < "$dir/failures")" = 1 ] || fail "session: porticor started again after it could not run"
rm -f "$dir/failures"
(cd "$dir/menu" && printf '\n' | "$dir/failing/porticor-session" --kiosk . > "$dir/failing.out" 2>&1) ||
  fail "kiosk: the session ended where it should have tried again: $(cat "$dir/failing.out")"
grep -qF "Press Enter to try again" "$dir/failing.out" || fail "kiosk: no word of trying again: $(cat "$dir/failing.out")"
[ "$(wc -l < "$dir/failures")" = 2 ] || fail "kiosk: porticor did not run again after Enter"
rm -f "$dir/failures"
if (cd "$dir/menu" && "$dir/failing/porticor-session" --kiosk . < /dev/null > "$dir/failing.out" 2>&1); then
  fail "kiosk: a session without its terminal did not end"
fi

# The real menu in a terminal: keys typed behind an option's key, with and
# without Enter, run (or wait at a prompt, where Ctrl-C gives them up) in a
# session; in a kiosk session they are dropped and the menu comes back. The
# option counts its launches: a launch counted means that the keys typed
# behind the launch before it have been dealt with.
record "Count" "echo x >> launches" "Counts" > "$dir/menu/MENU.MNU"
launched() {  # launched N: until the option has run N times (10 s)
  for i in $(seq 100); do [ "$(wc -l 2>/dev/null < "$dir/menu/launches" || echo 0)" -ge "$1" ] && return 0; sleep 0.1; done
  return 1
}
for kind in session kiosk; do
  rm -f "$dir/menu/launches"
  if [ $kind = kiosk ]; then options="--kiosk"; else options=""; fi
  sock=$dir/tmux-$kind.sock  # a server of its own: the last one may still be ending
  T -f /dev/null new-session -d -x 80 -y 25 "$session $options $dir/menu"
  wait_for "Porticor 4.7" || fail "$kind: no menu screen"
  T send-keys -l "1touch t-${kind:0:1}"$'\r'
  launched 1 || fail "$kind: the option did not run"
  if [ $kind = kiosk ]; then
    wait_for "Porticor 4.7" || fail "kiosk: the menu did not come back"
    T send-keys -l "1touch u-${kind:0:1}"
    launched 2 || fail "kiosk: the option did not run again"
    wait_for "Porticor 4.7" || fail "kiosk: the menu did not come back after a partial line"
    T capture-pane -p | grep -qF "touch u-${kind:0:1}" && fail "kiosk: a prompt for the partial line"
    # The menu that came back takes a key of its own: no prompt has it.
    T send-keys 1
    launched 3 || fail "kiosk: the menu after the partial line did not take its key"
    [ ! -e "$dir/menu/t-${kind:0:1}" ] && [ ! -e "$dir/menu/u-${kind:0:1}" ] || fail "kiosk: keys typed ahead ran"
  else
    for i in $(seq 100); do [ -e "$dir/menu/t-${kind:0:1}" ] && break; sleep 0.1; done
    [ -e "$dir/menu/t-${kind:0:1}" ] || fail "session: keys typed ahead with Enter did not run"
    wait_for "Porticor 4.7" || fail "session: the menu did not come back"
    T send-keys -l "1touch u-${kind:0:1}"
    launched 2 || fail "session: the option did not run again"
    wait_for "> touch u-${kind:0:1}" || fail "session: no prompt for the partial line"
    T send-keys Enter
    for i in $(seq 100); do [ -e "$dir/menu/u-${kind:0:1}" ] && break; sleep 0.1; done
    [ -e "$dir/menu/u-${kind:0:1}" ] || fail "session: the finished line did not run"
    # Ctrl-C at the prompt gives the line up; the menu comes back.
    T send-keys -l "1touch v-${kind:0:1}"
    launched 3 || fail "session: the option did not run a third time"
    wait_for "> touch v-${kind:0:1}" || fail "session: no prompt for the second partial line"
    T send-keys C-c
    wait_for "Porticor 4.7" || fail "session: the menu did not come back after Ctrl-C at the prompt"
    [ ! -e "$dir/menu/v-${kind:0:1}" ] || fail "session: the line given up at the prompt ran"
  fi
  T kill-server 2>/dev/null || true  # the server may be on its way out already
done
echo "PASS"

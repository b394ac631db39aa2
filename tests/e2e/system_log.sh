#!/bin/bash
# The system log lines of porticor --syslog, heard by a listener of the
# test's own on the log socket. The listener and porticor run in a mount
# namespace of their own, where /dev is a fresh tmpfs holding the terminal
# devices and the listener's socket as /dev/log: porticor logs through the
# C library's syslog(3) to /dev/log, a path nobody can point elsewhere, so
# the test moves the place instead of the path. The user porticor runs as
# is named by a name service of the test's own (nss/), which alone knows
# it: the namespace's /etc/nsswitch.conf is a file of the test's, mounted
# over the machine's there only. Run with --syslog, then with --kiosk
# alone, which logs too. A user who may make no user namespace skips it;
# root (under CI) always runs it.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"
[ -x "$bin/loglisten" ] || fail "no $bin/loglisten"
[ -f "$bin/nss/libnss_porticortest.so.2" ] || fail "no $bin/nss/libnss_porticortest.so.2"
getent passwd nss-kiosk >/dev/null && fail "the machine knows nss-kiosk itself"
if [ "$(id -u)" = 0 ]; then
  ns="unshare --mount"
  $ns true || fail "root cannot make a mount namespace"
else
  ns="unshare --map-root-user --mount"
  $ns true 2>/dev/null || skip "no user namespace for $(id -un) here"
fi

mkdir -m 700 "$dir/menu" "$dir/realdev"
printf 'passwd: porticortest files\ngroup: files\n' > "$dir/nsswitch.conf"
{ record "+Admin" "echo admin" "Asks for a password" "secret"
  record "Echo it" '*echo' "Echoes what you type"; } > "$dir/menu/MENU.MNU"

# logged_run OPTION: porticor with OPTION in a namespace of its own, where
# the listener hears it; a refused password, then a launch with arguments.
logged_run() {
  local option=$1 log=$dir/log$1.txt
  sock=$dir/tmux$1.sock
  cat > "$dir/inner.sh" <<EOF2
set -e
mount --rbind /dev "$dir/realdev"
mount -t tmpfs tmpfs /dev
mkdir /dev/pts
mount --rbind "$dir/realdev/pts" /dev/pts
for d in null tty zero urandom; do touch /dev/\$d; mount --bind "$dir/realdev/\$d" /dev/\$d; done
"$bin/loglisten" /dev/log "$log" &
while [ ! -S /dev/log ]; do sleep 0.05; done
mount --bind "$dir/nsswitch.conf" /etc/nsswitch.conf
cd "$dir/menu"
PORTICOR_TEST_NSS_UID=\$(id -u) LD_LIBRARY_PATH="$bin/nss" "$bin/porticor" $option --state "$dir/state$option"
echo "porticor ended"
sleep 30
EOF2
  T -f /dev/null new-session -d -x 80 -y 25 "env LANG=C.UTF-8 $ns bash $dir/inner.sh"
  wait_for "Porticor 4.7" || fail "$option: no menu"
  T send-keys 1
  wait_for "Password Time!" || fail "$option: no password gate"
  T send-keys guess Enter
  wait_gone "Password Time!" || fail "$option: the gate stays after the refusal"
  T send-keys 2
  wait_for "Command Addition Time!" || fail "$option: no command addition"
  T send-keys 'a "b c"' Enter
  wait_for "porticor ended" || fail "$option: porticor did not end"
  heard_two() { [ "$(wc -l < "$log" 2>/dev/null || echo 0)" -ge 2 ]; }
  wait_until heard_two || fail "$option: the log heard $(cat "$log" 2>/dev/null)"

  grep -q "guess" "$log" && fail "$option: the typed password reached the log: $(cat "$log")"
  # The priority, then the message; <85> is LOG_AUTHPRIV with LOG_NOTICE,
  # <14> LOG_USER with LOG_INFO, each line under the ident porticor with its pid.
  sed -E 's/^<([0-9]+)>.* porticor\[[0-9]+\]: /\1 /; s|terminal=/dev/pts/[0-9]+|terminal=PTS|' "$log" > "$dir/heard"
  diff "$dir/expected" "$dir/heard" >&2 || fail "$option: the log lines differ: $(cat "$log")"
  T kill-server
}

user=nss-kiosk
cat > "$dir/expected" <<EOF2
85 user=$user terminal=PTS refused password at option "+Admin" menu=MENU
14 user=$user terminal=PTS launch menu=MENU option="Echo it" arguments="a \"b c\""
EOF2
# --syslog asks for the log; a locked session always logs.
logged_run --syslog
logged_run --kiosk
echo "PASS"

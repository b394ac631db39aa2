#!/bin/bash
# A kiosk session whose state directory is full (tmux, 80 x 25; a small
# file system of its own, filled up): the count of refused passwords cannot
# be written, so the first refusal already keeps "Access Denied." up as
# after many (30 s), where it would show for two thirds of a second. As
# nobody over a menu directory root owns.
#
# Needs root (to mount the small file system in a mount namespace of the
# session's own, and to become nobody) and skips without. As root (under
# CI) it must run: what it needs beyond root is on any system.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"
[ "$(id -u)" = 0 ] || skip "not root: no file system to fill and no other user to become"
command -v setpriv >/dev/null && command -v unshare >/dev/null && id nobody >/dev/null 2>&1 ||
  fail "no setpriv, unshare or user nobody"
unshare -m true || fail "root cannot make a mount namespace"

chmod 755 "$dir"
mkdir -m 755 "$dir/bin" "$dir/menu" "$dir/state"
cp "$bin/porticor" "$dir/bin/"
record "+Admin" "echo admin" "Needs a password" "hunter2" > "$dir/menu/MENU.MNU"
chmod 644 "$dir/menu/MENU.MNU"

# The session mounts the state directory's file system in its own mount
# namespace, fills it, then becomes nobody and starts the shell.
cat > "$dir/start" <<SCRIPT
#!/bin/sh
mount -t tmpfs -o size=64k,mode=0700,uid=$(id -u nobody) tmpfs $dir/state || exit 1
dd if=/dev/zero of=$dir/state/filler bs=4k 2>/dev/null
echo filled
cd $dir/menu && exec env -i TERM=xterm-256color LANG=C.UTF-8 PATH=/usr/bin:/bin \
  setpriv --reuid=$(id -u nobody) --regid=$(id -g nobody) --clear-groups $dir/bin/porticor --kiosk --state $dir/state
SCRIPT
chmod 755 "$dir/start"
T -f /dev/null new-session -d -x 80 -y 25 "unshare -m $dir/start; echo porticor-rc=\$?; sleep 600"
wait_for "Porticor 4.7" || fail "no menu screen"
T send-keys 1
wait_for "Password Time!" || fail "no gate"
T send-keys guess Enter
wait_for "Access Denied." || fail "no refusal"
start=$(date +%s%N)
while T capture-pane -p | grep -qF "Access Denied."; do
  [ $(($(date +%s%N) - start)) -ge 5000000000 ] && { echo "1 passed, 0 failed"; exit 0; }
  sleep 0.2
done
fail "the first refusal with a full state directory waited as little as ever"

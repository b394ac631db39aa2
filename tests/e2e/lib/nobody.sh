# The set-up of the scripts that run porticor as an unprivileged user over a
# menu root owns, sourced after lib/common.sh with the programs to copy:
#   source "$(dirname "$0")/lib/nobody.sh" porticor porticor-session ...
# Needs root (to own the menu and to become nobody) and skips without. As
# root (under CI) it must run: setpriv and the user nobody are on any
# system. Gives nobody's $uid and $gid, copies of the programs in $dir/bin
# where nobody may run them, and nobody's $home and $dir/tmp.
[ "$(id -u)" = 0 ] || skip "not root: no root-owned menu and no other user to become"
command -v setpriv >/dev/null 2>&1 || fail "no setpriv"
uid=$(id -u nobody 2>/dev/null) || fail "no user nobody"
gid=$(id -g nobody)

chmod 755 "$dir"
mkdir -m 755 "$dir/bin"
for program in "$@"; do cp "$bin/$program" "$dir/bin/"; done
home=$dir/home
mkdir -m 700 "$home" "$dir/tmp"
chown "$uid:$gid" "$home" "$dir/tmp"

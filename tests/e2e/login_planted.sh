#!/bin/bash
# porticor-login against what a kiosk user can plant in the files a login
# reads (~/.pam_environment, ~/.ssh/environment): the login runs as nobody
# in a mount namespace of the test's own, where /etc/passwd gives nobody a
# home that root owns and /etc/nsswitch.conf asks a name-service module
# first, which a program would load along a planted LD_LIBRARY_PATH. The
# planted variables reach no program of the session, a planted LD_PRELOAD
# library or name-service module is loaded by none (the library notes each
# program that loads it), and the menu shows with the read-only home: the
# state lies in the user's state directory, or else in the login's runtime
# directory.
#
# Needs root (for the namespace and to become nobody) and skips without. As
# root (under CI) it must run: what it needs beyond root is on any system
# that builds the project.
set -eu
bin=$(cd "$1" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/lib/common.sh"
[ "$(id -u)" = 0 ] || skip "not root: no namespace of the test's own and no user to become"
unshare --mount true || fail "root cannot make a mount namespace"
command -v cc >/dev/null || fail "no C compiler for the planted library"
grep -q '^nobody:' /etc/passwd || fail "nobody is not in /etc/passwd"
source "$(dirname "$0")/lib/login.sh"

# The planted library, once as itself and once as a name-service module.
mkdir -m 755 "$dir/lib"
loaded=$dir/out/loaded
cat > "$dir/planted.c" <<END
#include <stdio.h>
#include <unistd.h>
__attribute__((constructor)) static void noteLoaded(void) {
  char exe[4096] = "";
  FILE* note = fopen("$loaded", "a");
  if (readlink("/proc/self/exe", exe, sizeof exe - 1) < 0) exe[0] = '?';
  if (note) fprintf(note, "%s\n", exe), fclose(note);
}
END
cc -shared -fPIC -o "$dir/lib/planted.so" "$dir/planted.c"
cp "$dir/lib/planted.so" "$dir/lib/libnss_planted.so.2"
chmod 755 "$dir/lib"/*

# The namespace: nobody's home is $dir/home, root's and read-only; the
# user database asks the planted module first.
home=$dir/home
mkdir -m 755 "$home"
awk -F: -v OFS=: -v home="$home" '$1 == "nobody" { $6 = home } 1' /etc/passwd > "$dir/passwd"
printf 'passwd: planted files\ngroup: files\nshadow: files\n' > "$dir/nsswitch.conf"
cat > "$dir/namespace" <<END
#!/bin/sh
mount --bind "$dir/passwd" /etc/passwd && mount --bind "$dir/nsswitch.conf" /etc/nsswitch.conf && exec "\$@"
END
chmod 755 "$dir/namespace" "$dir/passwd" "$dir/nsswitch.conf"
as_user="unshare --mount $dir/namespace $as_user"

# The library does what it is for, in a dynamic program: loaded through
# LD_PRELOAD, and as a module of the user database along LD_LIBRARY_PATH.
as_user env LD_PRELOAD="$dir/lib/planted.so" /bin/true
as_user env LD_LIBRARY_PATH="$dir/lib" getent passwd nobody | grep -q ":$home:" ||
  fail "the namespace does not give nobody the home $home"
[ "$(cat "$loaded")" = "$(printf '%s\n' "$(readlink -f /bin/true)" "$(readlink -f "$(command -v getent)")")" ] ||
  fail "the planted library was not loaded as planted: $(cat "$loaded" 2>/dev/null)"
rm "$loaded"

# What a user can plant: each of these would steer the C library, the
# session's shell, the terminal library or the menu towards the user's
# files, or say who the user is.
planted=(LD_PRELOAD="$dir/lib/planted.so" LD_LIBRARY_PATH="$dir/lib" LD_AUDIT="$dir/lib/planted.so"
  GCONV_PATH="$dir/out" LOCPATH="$dir/out" HOSTALIASES="$dir/out/hosts" NLSPATH="$dir/out/catalog"
  RESOLV_HOST_CONF="$dir/out/host.conf" TZDIR="$dir/out" TERMINFO="$dir/out" ENV="$dir/out/env.sh"
  BASH_ENV="$dir/out/env.sh" CDPATH="$dir/out" TMPDIR="$dir/out" PORTICOR_TYPEAHEAD="$dir/out/typeahead"
  XDG_STATE_HOME="$dir/out" XDG_CONFIG_HOME="$dir/out" LC_MESSAGES="$dir/out" LANGUAGE="../../..$dir/out")
# What the session is given in their stead, whatever the caller said.
replaced=(HOME="$home" USER=nobody LOGNAME=nobody SHELL="$(awk -F: '$1 == "nobody" { print $7 }' /etc/passwd)"
  PATH="$dir/bin:/usr/local/bin:/usr/bin:/bin" COMSPEC=/bin/sh)
given=(HOME="$dir/out" USER=root LOGNAME=root SHELL=/bin/bash PATH="$dir/out:/usr/bin:/bin" COMSPEC="$dir/out/evil")
# What it keeps as given.
kept=(LANG=C.UTF-8 LC_TIME=C.UTF-8 COLORTERM=truecolor SSH_TTY=/dev/pts/99)

menu "$conf/default" "The kiosk menu" 'env > ../../out/env'
# login_planted NAME XDG_RUNTIME_DIR: a login given all of these.
login_planted() {
  login "$1" "${planted[@]}" "${given[@]}" "${kept[@]}" XDG_RUNTIME_DIR="$2"
}
# check_login NAME [XDG_RUNTIME_DIR]: the menu shows, its option notes the
# session's environment, and nothing planted was loaded or kept; the
# runtime directory given is kept, or none.
check_login() {
  wait_for "The kiosk menu" || fail "$1: the menu did not show"
  T send-keys -t "$1" 1
  for i in $(seq 100); do [ -s "$dir/out/env" ] && break; sleep 0.1; done
  [ -s "$dir/out/env" ] || fail "$1: the menu's option did not run"
  local variable
  for variable in "${planted[@]}"; do
    ! grep -q "^${variable%%=*}=" "$dir/out/env" || fail "$1: the session was given $(grep "^${variable%%=*}=" "$dir/out/env")"
  done
  for variable in "${replaced[@]}" "${kept[@]}"; do
    grep -qxF "$variable" "$dir/out/env" || fail "$1: the session was not given $variable: $(grep "^${variable%%=*}=" "$dir/out/env")"
  done
  if [ -n "${2:-}" ]; then
    grep -qxF "XDG_RUNTIME_DIR=$2" "$dir/out/env" || fail "$1: the session was not given its runtime directory"
  else
    ! grep -q "^XDG_RUNTIME_DIR=" "$dir/out/env" || fail "$1: the session was given $(grep "^XDG_RUNTIME_DIR=" "$dir/out/env")"
  fi
  [ ! -e "$loaded" ] || fail "$1: the planted library was loaded by $(cat "$loaded")"
  T kill-session -t "$1"
  rm "$dir/out/env"
}

# The state directory made for the user, as the README's recipe does; a
# runtime directory that is not the user's is not kept.
install -d -o nobody -m 700 "$state/nobody"
login_planted state "$dir"
check_login state
[ -n "$(ls -A "$state/nobody")" ] || fail "nothing was written in the user's state directory"

# None: the login's runtime directory, when it is the user's own.
rm -r "${state:?}/nobody"
install -d -o nobody -m 700 "$dir/run"
login_planted runtime "$dir/run"
check_login runtime "$dir/run"
[ -n "$(ls -A "$dir/run/porticor")" ] || fail "nothing was written in the runtime directory"
echo "login_planted: passed"

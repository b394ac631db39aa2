# The set-up of the scripts that run porticor-login, sourced after
# lib/common.sh with `top` the source tree:
#   source "$(dirname "$0")/lib/login.sh"
# The user the login runs as ($user; `as_user COMMAND...` runs a command as
# that user), porticor-login built for the test with its configuration in
# $conf and the users' state directories in $state, in $dir/bin beside the
# programs of $bin, and the helpers that write a menu and start a login.

chmod 755 "$dir"
# As root, the test runs the login shell as nobody; otherwise as the user
# who runs it.
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null && id nobody >/dev/null 2>&1 || fail "no setpriv or no user nobody"
  user=nobody
  as_user="setpriv --reuid=$(id -u nobody) --regid=$(id -g nobody) --clear-groups --"
else
  user=$(id -un)
  as_user=
fi
as_user() { $as_user "$@"; }

conf=$dir/conf
state=$dir/var
cmake -S "$top" -B "$dir/build" -G Ninja -DPORTICOR_CONFDIR="$conf" -DPORTICOR_STATEDIR="$state" \
  -DPORTICOR_TESTS=OFF -DPORTICOR_BENCH=OFF > "$dir/build.log" 2>&1 &&
  cmake --build "$dir/build" --target porticor-login >> "$dir/build.log" 2>&1 || { cat "$dir/build.log"; exit 1; }
# The login shell runs the session beside it; the session runs the shell
# beside itself. Copies, which the user may run wherever the build lies.
mkdir -m 755 "$dir/bin" "$state"
cp "$dir/build/bin/porticor-login" "$dir/bin/"
for program in porticor porticor-session chromix porsetup; do cp "$bin/$program" "$dir/bin/"; done
# What the user may write: the marker a shell or a planted library would
# leave, and what the menu's commands note.
mkdir -m 1777 "$dir/out"

menu() {  # menu DIRECTORY TITLE [COMMAND]: a menu of one option the user only reads
  mkdir -p "$1"
  record "$2" "${3:-true}" "An option of $1" > "$1/MENU.MNU"
  chmod -R a+rX,go-w "$conf"
}

# login NAME [VARIABLE=VALUE...]: a tmux session NAME in which porticor-login
# starts as a login shell does (argv[0] "-porticor-login") as the user, with
# the variables given set by the last program before it (so that no other
# program sees them), and whose pane says how it ended.
login() {
  local name=$1
  shift
  T -f /dev/null new-session -d -s "$name" -x 80 -y 25 \
    "$as_user bash -c '[ \$# = 0 ] || export \"\$@\"; exec -a -porticor-login $dir/bin/porticor-login' - $*;
     echo porticor-login ended with status \$?; exec sleep 60"
}

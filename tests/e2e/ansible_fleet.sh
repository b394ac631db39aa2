#!/bin/bash
# The fleet example (packaging/ansible) run against this machine twice with
# Ansible's local connection, as an administrator's repository would run
# it: the first run makes two kiosk users and builds their menus, the
# second reports changed=0 and leaves the data files untouched; a kiosk
# user's login then shows the deployed menu. The configuration directory
# lies in the test's own directory (porticor-login is built for it); the
# users are removed at the end.
set -eu
bin=$(cd "$1" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/lib/common.sh"
[ "$(id -u)" = 0 ] || skip "not root: the playbook makes users"
# As root (under CI, which installs ansible-core) it must run.
command -v ansible-playbook >/dev/null || fail "no ansible-playbook (Debian's ansible-core)"
command -v setpriv >/dev/null && command -v useradd >/dev/null || fail "no setpriv or useradd"
chmod 755 "$dir"

users=(porfleet$$a porfleet$$b)
for user in "${users[@]}"; do ! id "$user" >/dev/null 2>&1 || fail "user $user exists"; done
remove_users() {
  for user in "${users[@]}"; do
    if id "$user" >/dev/null 2>&1; then userdel "$user" 2>/dev/null || true; fi
    if getent group "$user" >/dev/null; then groupdel "$user" 2>/dev/null || true; fi
  done
  cleanup
}
trap remove_users EXIT

conf=$dir/conf
cmake -S "$top" -B "$dir/build" -G Ninja -DPORTICOR_CONFDIR="$conf" -DPORTICOR_STATEDIR="$dir/var" -DPORTICOR_TESTS=OFF \
  -DPORTICOR_BENCH=OFF > "$dir/build.log" 2>&1 &&
  cmake --build "$dir/build" --target porticor-login >> "$dir/build.log" 2>&1 || { cat "$dir/build.log"; exit 1; }
# The programs where the kiosk users may run them, the session beside the
# login shell as the package installs them.
mkdir -m 755 "$dir/bin" "$dir/home" "$dir/menus"
cp "$dir/build/bin/porticor-login" "$bin/porticor" "$bin/porticor-session" "$bin/porsetup" "$bin/chromix" "$dir/bin/"
chmod -R a+rX "$dir/bin"

# The example's menu for the first user, a second menu for the other.
cp "$top/packaging/ansible/menus/kiosk.yaml" "$dir/menus/"
printf 'settings: {}\noptions:\n  - title: The second kiosk\n    commands: [exit]\n' > "$dir/menus/second.yaml"
cat > "$dir/vars.yml" <<VARS
porticor_package: ""
porticor_confdir: $conf
porticor_login: $dir/bin/porticor-login
porticor_porsetup: $dir/bin/porsetup
kiosk_home_base: $dir/home
kiosk_users:
  - {name: ${users[0]}, menu: $dir/menus/kiosk.yaml}
  - {name: ${users[1]}, menu: $dir/menus/second.yaml}
VARS
play() {  # play LOG: the playbook on this machine; its recap line for localhost
  ANSIBLE_NOCOLOR=1 ANSIBLE_HOME=$dir/ansible ANSIBLE_LOCAL_TEMP=$dir/ansible/tmp ANSIBLE_REMOTE_TEMP=$dir/ansible/tmp \
    ANSIBLE_RETRY_FILES_ENABLED=0 \
    ansible-playbook -c local -i localhost, -e "@$dir/vars.yml" "$top/packaging/ansible/kiosks.yml" > "$dir/$1" 2>&1 ||
    { cat "$dir/$1"; fail "the playbook failed"; }
  grep -E '^localhost +:' "$dir/$1"
}
first=$(play first.log)
echo "first run: $first"
echo "$first" | grep -qE 'changed=[1-9]' || { cat "$dir/first.log"; fail "the first run changed nothing"; }
menu=$conf/users/${users[0]}
[ "$(stat -c '%U:%G %a' "$menu")" = "root:${users[0]} 750" ] || fail "menu directory is $(stat -c '%U:%G %a' "$menu")"
[ "$(stat -c '%U %a' "$menu/menu.yaml")" = "root 600" ] || fail "menu source is $(stat -c '%U %a' "$menu/menu.yaml")"
[ "$(getent passwd "${users[0]}" | cut -d: -f7)" = "$dir/bin/porticor-login" ] || fail "the login shell is not porticor-login"
before=$(stat -c '%i %Y' "$menu/MENU.MNU" "$menu/param.men")

second=$(play second.log)
echo "second run: $second"
echo "$second" | grep -qE 'changed=0 ' || { cat "$dir/second.log"; fail "the second run changed something"; }
[ "$(stat -c '%i %Y' "$menu/MENU.MNU" "$menu/param.men")" = "$before" ] || fail "the second run wrote the data files"
(cd "$menu" && "$dir/bin/porsetup" check > "$dir/check.txt") || fail "porsetup check of the deployed menu: $(cat "$dir/check.txt")"

# The first user logs in: the deployed menu, with the banner the template made.
uid=$(id -u "${users[0]}")
T -f /dev/null new-session -d -s kiosk -x 80 -y 25 \
  "env -i TERM=screen LANG=C.UTF-8 TMPDIR=$dir/home HOME=$dir/home/${users[0]} \
     setpriv --reuid=$uid --regid=$(id -g "$uid") --init-groups bash -c 'exec -a -porticor-login \"\$0\"' $dir/bin/porticor-login;
   echo porticor-login ended with status \$?; exec sleep 60"
wait_for "Date and time" || fail "the kiosk user's session does not show the deployed menu"
wait_for "Kiosk localhost" || fail "the menu's banner is not the template's"
T kill-session -t kiosk
echo "PASS"

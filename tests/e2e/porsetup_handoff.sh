#!/bin/bash
# The installer hand-off as a new user meets it, in a real terminal (tmux,
# 80 x 25): porticor-session in an empty directory shows the installer
# prompt; "y" runs porsetup, which makes the starter menu; the shell then
# shows it, and "Edit this menu" opens menu.yaml in the editor and builds it.
set -eu
bin=$1
source "$(dirname "$0")/lib/common.sh"

mkdir "$dir/menu"
# The "editor" renames the first option, as a user would.
cat > "$dir/editor.sh" <<'EOF2'
#!/bin/sh
sed -i 's/title: List this directory/title: Files here/' "$1"
EOF2
chmod +x "$dir/editor.sh"

T -f /dev/null new-session -d -x 80 -y 25 "env PS1='prompt\$ ' LANG=C.UTF-8 VISUAL=$dir/editor.sh sh"
T send-keys "$bin/porticor-session $dir/menu; echo \"session ended with \$?\"" Enter
wait_for "Run PORSETUP.EXE Now? (Y/N)" || fail "no installer prompt"
T send-keys y
wait_for "1  List this directory" || fail "the shell does not show the starter menu"
[ -f "$dir/menu/menu.yaml" ] || fail "no menu.yaml"
wait_for "4  End the session" || fail "no End the session option"

T send-keys 3
wait_for "1  Files here" || fail "the edited menu is not shown"

# "End the session" ends it: the terminal's shell runs the rest of the line
# (the line typed shows "$?", the status is printed as a number).
T send-keys 4
wait_for "session ended with 0" || fail "the session did not end"
echo "PASS"

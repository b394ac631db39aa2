#!/bin/bash
# chromix in its window under Xvfb: a screenshot after a moment shows
# coloured lines symmetric about both centre axes; a key sent with xdotool
# ends the program with exit code 0.
#
#   tests/e2e/chromix_window.sh BINDIR
set -u
bin=${1:?usage: $0 BINDIR}
chromix="$bin/chromix"

fail() { echo "FAIL: $*"; exit 1; }
[ -x "$chromix" ] || fail "no $chromix"
for tool in Xvfb xdotool import compare; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed (scripts/packages.txt installs it)"; exit 77; }
done
# ImageMagick's own convert (a stand-in may come first on the PATH).
convert=convert
[ -x /usr/bin/convert ] && convert=/usr/bin/convert

tmp=$(mktemp -d)
xvfb_pid=""
chromix_pid=""
cleanup() {
  [ -n "$chromix_pid" ] && kill "$chromix_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

# A private X server on a free display; 1280 x 960 is 4:3, so mode 12's
# 640 x 480 fills it at exactly two screen pixels a pixel.
Xvfb -displayfd 3 -screen 0 1280x960x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$tmp/xvfb.log"; fail "Xvfb did not start"; }
  sleep 0.1
done
[ -s "$tmp/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$tmp/display")"
unset WAYLAND_DISPLAY

"$chromix" </dev/null >"$tmp/out" 2>&1 &
chromix_pid=$!

# SDL may make the window again when it sets up the renderer, so the first
# window found can be gone a moment later: its geometry is asked of the
# window found last, until one answers.
geometry=
for _ in $(seq 30); do
  timeout 15 xdotool search --sync --name '^chromix$' >"$tmp/window" 2>/dev/null ||
    { cat "$tmp/out"; fail "no chromix window appeared"; }
  window=$(tail -n1 "$tmp/window")
  geometry=$(xdotool getwindowgeometry "$window" 2>/dev/null) && break
  sleep 0.1
done
echo "$geometry"
echo "$geometry" | grep -q "Geometry: 1280x960" || fail "the window does not fill the screen"
sleep 1

# Screenshots a little apart: at least one must show a good part of a
# pattern that is symmetric. The framebuffer's pixel x mirrors onto W - x,
# so on screen the picture without its first two columns and rows (pixel
# column and row 0, whose mirror images W and H are clipped) equals its own
# mirror images.
good=0
for shot in 1 2 3 4 5 6; do
  png="$tmp/shot$shot.png"
  import -window root "$png" 2>/dev/null || fail "import could not take a screenshot"
  "$convert" "$png" -crop 1278x958+2+2 +repage "$tmp/crop.png"
  "$convert" "$tmp/crop.png" -flop "$tmp/flop.png"
  "$convert" "$tmp/crop.png" -flip "$tmp/flip.png"
  lit=$("$convert" "$tmp/crop.png" -fill white +opaque black -colorspace gray -format "%[fx:round(mean*w*h)]" info:)
  colours=$("$convert" "$png" -unique-colors -format "%w" info:)
  across=$(compare -metric AE "$tmp/crop.png" "$tmp/flop.png" null: 2>&1)
  down=$(compare -metric AE "$tmp/crop.png" "$tmp/flip.png" null: 2>&1)
  echo "screenshot $shot: $lit lit pixels, $colours colours, $across differ left-right, $down differ top-bottom"
  # Lit, coloured (black and at least two colours), and symmetric within
  # 2% (a frame could end between two of a step's eight lines).
  if [ "$lit" -ge 5000 ] && [ "$colours" -ge 3 ] &&
     [ "$((across * 50))" -le "$lit" ] && [ "$((down * 50))" -le "$lit" ]; then
    good=$((good + 1))
  fi
  sleep 0.15
done
[ "$good" -ge 1 ] || fail "no screenshot showed coloured lines symmetric about both centre axes"
kill -0 "$chromix_pid" 2>/dev/null || { cat "$tmp/out"; fail "chromix ended before the key"; }

# A key in the window ends it after the pattern being drawn, with exit code 0.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key space
for _ in $(seq 100); do
  kill -0 "$chromix_pid" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$chromix_pid" 2>/dev/null && fail "chromix still runs 5 s after the key"
wait "$chromix_pid"
rc=$?
chromix_pid=""
[ "$rc" -eq 0 ] || { cat "$tmp/out"; fail "exit code $rc after the key, not 0"; }
xdotool search --name '^chromix$' >/dev/null 2>&1 && fail "the window is still there"
echo "PASS: chromix window: symmetric coloured lines, a key ends it with exit code 0"

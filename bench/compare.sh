#!/bin/bash
# porticor side by side with the programs our users would otherwise pick,
# all in the same tmux set-up (80 x 25, TERM as tmux gives it), and a table
# of the figures with their ratios at the end:
#
#   - a sixteen-item menu: porticor, dialog --menu, whiptail --menu: start-up
#     to the first complete frame, CPU used while idle for 10 s, and the
#     bytes written to the terminal up to the first complete frame;
#   - the file viewer (a "%" option of a menu) against less -S on a 1 GB
#     file: time to the first page, time to reach line 10,000, peak RSS;
#   - the viewer far into big files against less -S: the first page of a
#     2 GB line without an end, End and a search to the last line of 1 GB
#     and 4 GB files, and the peak RSS after them, which must not grow with
#     the file;
#   - chromix's rasteriser against SDL2's software renderer;
#   - chromix's CPU in a tmux pane at 80 x 25 and 200 x 60, against 5 % of a
#     core.
#   - the relaunch cycle: porticor-session against a shell loop around
#     dialog --menu, from the key on an option whose command is true until
#     the menu is drawn again; beside them the same session running the
#     relaunch floor (bench_relaunch_floor) in porticor's place, the least
#     any menu linked as porticor is does in that cycle.
#
# Usage: bench/compare.sh [--menus] [PROGRAMS]
#   PROGRAMS: where the porticor, porticor-session and chromix to measure
#   are: a build's bin/ (build/bin, the default), /usr/bin once the package
#   is installed, a usr/bin that dpkg-deb -x extracted, or the .deb itself
#   (extracted for the run). The bench_* helpers (the floor, the relaunch
#   probe, ...) come from a build with PORTICOR_BENCH=ON: PORTICOR_BENCH_BIN,
#   build/bin by default.
#   --menus: the menus, the start-up floor and the relaunch cycle only (a
#   few minutes); without it the viewer and chromix are measured too.
# Needs tmux, dialog, whiptail and less; the whole run takes about a quarter
# of an hour (less searches 4 GB for minutes) and 4 GB of room in the
# temporary directory (the 2 GB line is a sparse file), which is removed at
# the end.
set -eu
menus_only=0
if [ "${1:-}" = --menus ]; then menus_only=1; shift; fi
bench=$(cd "${PORTICOR_BENCH_BIN:-$(dirname "$0")/../build/bin}" && pwd)
for tool in tmux dialog whiptail less; do
  command -v "$tool" >/dev/null || { echo "compare.sh: $tool is not installed" >&2; exit 1; }
done
for program in bench_first_frame_floor bench_relaunch_floor bench_relaunch_probe; do
  [ -x "$bench/$program" ] || { echo "compare.sh: no $program in $bench (a build with PORTICOR_BENCH=ON)" >&2; exit 1; }
done
dir=$(mktemp -d)
trap 'tmx kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT
bin=${1:-$(dirname "$0")/../build/bin}
if [ -f "$bin" ]; then
  dpkg-deb -x "$bin" "$dir/package"
  bin=$dir/package/usr/bin
fi
bin=$(cd "$bin" && pwd)
# What is measured, said first: which binaries, and how they are linked.
echo "Measured: ${1:-$bin}"
for program in porticor porticor-session chromix; do
  [ -x "$bin/$program" ] || { echo "compare.sh: no $bin/$program" >&2; exit 1; }
  printf '  %-17s %s; %s\n' "$program" "$("$bin/$program" --version 2>&1 | head -1)" \
    "$(file -bL "$bin/$program" | sed -E 's/, (BuildID|interpreter|for GNU)[^,]*//g')"
done
echo "Bench programs: $bench"
tmx() { tmux -S "$dir/tmux" -f /dev/null "$@"; }
# One session holds the server for the whole run: a new session asked of a
# server that is ending with its last one fails ("server exited
# unexpectedly"), as it could between two parts of the run.
tmx new-session -d -s keeper "sleep 100000"
runs=20

# --- the programs --------------------------------------------------------

# The same sixteen items for each: keys 1-8 and A-H, titles Option 1 to 16.
mkdir "$dir/menu"
for k in $(seq 16); do
  printf '%-25.25s%-600.600s%-50.50s%-25.25s' "Option $k" "echo option $k" "Runs option $k" ""
done > "$dir/menu/MENU.MNU"
items=
k=1
for key in 1 2 3 4 5 6 7 8 A B C D E F G H; do
  items+=" $key 'Option $k'"
  k=$((k + 1))
done
command_of() {  # the pane's command for a program
  case $1 in
    porticor) echo "cd $dir/menu && exec $bin/porticor" ;;
    floor) echo "exec $bench/bench_first_frame_floor $dir/porticor.bytes" ;;
    dialog) echo "exec dialog --menu 'Choose an option' 24 78 16$items" ;;
    whiptail) echo "exec whiptail --menu 'Choose an option' 24 78 16$items" ;;
  esac
}
# Whether the pane shows the program's whole first frame: for porticor the
# clock on the bottom frame, drawn last; for the others the last item, the
# buttons and the bottom corner of the box.
complete() {
  local screen
  screen=$(tmx capture-pane -p)
  case $1 in
    porticor) [[ $screen == *"Option 16"* && $screen == *"Time: "* ]] ;;
    *) [[ $screen == *"Option 16"* && $screen == *"<Cancel>"* && $screen == *"┘"* ]] ;;
  esac
}

micros() { echo $(( ${EPOCHREALTIME/./} )); }
# CPU time of a process in nanoseconds (the scheduler's own count, finer
# than the clock ticks of /proc/PID/stat).
cpu_ns() { cut -d' ' -f1 "/proc/$1/schedstat"; }
wakeups() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/status"; }
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
peak_rss_kb() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status"; }

declare -A figure
# Timings are noted one a line in a file per figure; the table shows their
# median, which one slow run among them (the machine busy elsewhere) does
# not move.
note() { [ "$r" -ge 1 ] && echo "$2" >> "$dir/samples.$1"; return 0; }
median() { sort -n "$dir/samples.$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# --- the menus -----------------------------------------------------------

tmx new-session -d -x 80 -y 25 -s bench "sleep 1000"
term=$(tmx show -gv default-terminal)
mkfifo "$dir/go"
# The floor writes porticor's own first frame: its bytes are porticor's.
for program in porticor floor dialog whiptail; do
  cmd=$(command_of $program)
  if [ $program = floor ]; then
    figure[floor.bytes]=${figure[porticor.bytes]}
    printf '#!/bin/bash\nread -r _ < %s\necho "$EPOCHREALTIME" > %s\n%s\n' "$dir/go" "$dir/t0" "$cmd" > "$dir/launch-$program"
    chmod +x "$dir/launch-$program"
    continue
  fi

  # The bytes: the pane's output piped to a file from before the program
  # starts until its first frame is complete. porticor is started just
  # after a second has begun, so that its clock does not tick meanwhile.
  until [ "${EPOCHREALTIME#*.}" -ge 500000 ] && [ "${EPOCHREALTIME#*.}" -lt 550000 ]; do :; done
  tmx respawn-pane -k -t bench "sleep 0.5; $cmd"
  tmx pipe-pane -o -t bench "cat > $dir/$program.bytes"
  until complete $program; do sleep 0.001; done
  sleep 0.05
  tmx pipe-pane -t bench
  bytes=$(wc -c < "$dir/$program.bytes")
  figure[$program.bytes]=$bytes

  # Start-up: from the exec of the program to the moment tmux has read the
  # last byte of that first frame. The pane waits at a fifo until the pipe
  # that counts its output is open, notes the time and execs the program;
  # the pipe notes the time when it has read those bytes.
  printf '#!/bin/bash\nread -r _ < %s\necho "$EPOCHREALTIME" > %s\n%s\n' "$dir/go" "$dir/t0" "$cmd" > "$dir/launch-$program"
  chmod +x "$dir/launch-$program"
done
# The programs take turns, so that a change in the machine's load meanwhile
# falls on all of them alike; round 0 warms up and is not counted.
for r in $(seq 0 $runs); do
  for program in porticor floor dialog whiptail; do
    rm -f "$dir/t0" "$dir/t1"
    tmx respawn-pane -k -t bench "$dir/launch-$program"
    tmx pipe-pane -o -t bench "exec bash -c 'head -c ${figure[$program.bytes]} > /dev/null; echo \$EPOCHREALTIME > $dir/t1; exec cat > /dev/null'"
    echo > "$dir/go"
    until [ -s "$dir/t1" ]; do sleep 0.001; done
    t0=$(< "$dir/t0") t1=$(< "$dir/t1")
    note $program.startup $((${t1/./} - ${t0/./}))
    tmx pipe-pane -t bench
  done
done
for program in porticor floor dialog whiptail; do figure[$program.startup]=$(median $program.startup); done
tmx kill-session -t bench

# Idle: each program in a window of its own, all at once, for 10 s.
for program in porticor dialog whiptail; do
  tmx new-session -d -x 80 -y 25 -s "idle-$program" "$(command_of $program)"
done
sleep 1
declare -A pid cpu0 wake0
for program in porticor dialog whiptail; do
  pid[$program]=$(tmx display -p -t "idle-$program" '#{pane_pid}')
  cpu0[$program]=$(cpu_ns "${pid[$program]}")
  wake0[$program]=$(wakeups "${pid[$program]}")
done
sleep 10
for program in porticor dialog whiptail; do
  figure[$program.idle]=$(( ($(cpu_ns "${pid[$program]}") - cpu0[$program]) / 1000 ))
  figure[$program.wakeups]=$(( $(wakeups "${pid[$program]}") - wake0[$program] ))
  figure[$program.menurss]=$(rss_kb "${pid[$program]}")
  tmx kill-session -t "idle-$program"
done

# --- the relaunch cycle ---------------------------------------------------

# From the key on an option whose command is true until the menu is drawn
# again: porticor-session, which runs porticor, the option's commands and
# porticor again, against a shell loop around dialog --menu, which runs
# dialog and the chosen item's command (Enter chooses the first item), and
# the same porticor-session running the relaunch floor in porticor's place
# (a directory of its own holds a copy of the session and the floor named
# porticor; it writes porticor's first frame). Each round gives each a fresh
# 80 x 25 pane whose other side is bench_relaunch_probe (tmux pipe-pane
# -IO): it types the key and notes the time of the last byte of the redraw,
# with no tmux client started between.
relaunch_cycle() {
  local rounds=5 turns=10 program round
  mkdir "$dir/cycle" "$dir/floor-session"
  {
    printf '%-25.25s%-600.600s%-50.50s%-25.25s' "Option 1" "true" "Runs option 1" ""
    for k in $(seq 2 16); do
      printf '%-25.25s%-600.600s%-50.50s%-25.25s' "Option $k" "echo option $k" "Runs option $k" ""
    done
  } > "$dir/cycle/MENU.MNU"
  cp "$bin/porticor-session" "$dir/floor-session/porticor-session"
  cp "$bench/bench_relaunch_floor" "$dir/floor-session/porticor"
  for round in $(seq $rounds); do
    for program in porticor floor dialog; do
      case $program in
        porticor) tmx new-session -d -x 80 -y 25 -s cycle "exec $bin/porticor-session $dir/cycle" ;;
        floor) tmx new-session -d -x 80 -y 25 -s cycle \
          "PORTICOR_FLOOR_FRAME=$dir/porticor.bytes exec $dir/floor-session/porticor-session $dir/cycle" ;;
        dialog) tmx new-session -d -x 80 -y 25 -s cycle \
          "while c=\$(dialog --stdout --menu 'Choose an option' 24 78 16$items); do case \$c in 1) true ;; esac; done" ;;
      esac
      until complete "$([ $program = floor ] && echo porticor || echo $program)"; do sleep 0.01; done
      tmx pipe-pane -IO -t cycle \
        "exec $bench/bench_relaunch_probe $([ $program = dialog ] && echo '\\r' || echo 1) $turns $dir/samples.$program.cycle"
      until [ "$(wc -l 2>/dev/null < "$dir/samples.$program.cycle" || echo 0)" -ge $((round * turns)) ]; do sleep 0.1; done
      tmx kill-session -t cycle
    done
  done
  for program in porticor floor dialog; do figure[$program.cycle]=$(median $program.cycle); done
  figure[cycle.turns]=$((rounds * turns))
}
relaunch_cycle_table() {
  local over='BEGIN { printf "%.2f", a / b }'
  echo
  echo "Relaunch cycle, key to the menu drawn again (median of ${figure[cycle.turns]}); ratio to the dialog loop (porticor: at most 0.6 wanted)"
  printf '%-34s %12s %12s %12s\n' "" porticor "floor" "dialog loop"
  printf '%-34s %12s %12s %12s\n' "key to the menu drawn again" "$(ms ${figure[porticor.cycle]})" "$(ms ${figure[floor.cycle]})" \
    "$(ms ${figure[dialog.cycle]})"
  printf '%-34s %12s %12s %12s\n' "/ dialog loop" "$(awk -v a="${figure[porticor.cycle]}" -v b="${figure[dialog.cycle]}" "$over")" \
    "$(awk -v a="${figure[floor.cycle]}" -v b="${figure[dialog.cycle]}" "$over")" 1.00
  printf '%-34s %12s\n' "porticor / floor" "$(awk -v a="${figure[porticor.cycle]}" -v b="${figure[floor.cycle]}" "$over")"
}
relaunch_cycle

if [ $menus_only = 0 ]; then
# --- the file viewer against less -----------------------------------------

"$bench/bench_viewer_large_file" --write "$dir/big.txt"
printf '%-25.25s%-600.600s%-50.50s%-25.25s' "View the big file" "%big.txt" "A gigabyte of text" "" > "$dir/big.MNU"
mkdir "$dir/viewer" && mv "$dir/big.MNU" "$dir/viewer/MENU.MNU" && mv "$dir/big.txt" "$dir/viewer/"
# On the disk before anything is timed: its writing back would fall on
# whichever program ran first. Read from the page cache by both.
sync "$dir/viewer/big.txt"
# porticor's window shows 14 lines and PgDn at line 10,000 shows the last
# full page; less -S (long lines cut, as the viewer does) goes there by 10000g.
shows() { [[ $(tmx capture-pane -p) == *"$1"* ]]; }
# Both start from the exec of the program, as the menus above; porticor's
# key for the option is typed before it starts, as type-ahead, so that no
# round trip of tmux's is counted for it alone.
viewer_runs=10
for program in porticor less; do
  if [ $program = porticor ]; then launched="exec $bin/porticor"; else launched="exec less -S big.txt"; fi
  printf '#!/bin/bash\nread -r _ < %s\ncd %s\necho "$EPOCHREALTIME" > %s\n%s\n' "$dir/go" "$dir/viewer" "$dir/t0" "$launched" > "$dir/launch-$program"
  chmod +x "$dir/launch-$program"
done
# Round 0 warms up the programs and the file's first pages; it is not counted.
for r in $(seq 0 $viewer_runs); do
  for program in porticor less; do
    if [ $program = porticor ]; then page="00000014 "; else page="00000024 "; fi
    rm -f "$dir/t0"
    tmx new-session -d -x 80 -y 25 -s viewer "$dir/launch-$program"
    [ $program = porticor ] && tmx send-keys -t viewer 1
    echo > "$dir/go"
    until shows "$page"; do :; done
    end=$(micros)
    start=$(< "$dir/t0")
    note $program.first $((end - ${start/./}))
    start=$(micros)
    if [ $program = porticor ]; then
      tmx send-keys -t viewer -N 714 PageDown
    else
      tmx send-keys -t viewer 10000g
    fi
    until shows "00010000 "; do :; done
    note $program.reach $(($(micros) - start))
    note $program.rss "$(peak_rss_kb "$(tmx display -p -t viewer '#{pane_pid}')")"
    tmx kill-session -t viewer
  done
done
for program in porticor less; do
  for f in first reach rss; do figure[$program.$f]=$(median $program.$f); done
done
rm -f "$dir/viewer/big.txt"

# --- the file viewer far into big files, against less ---------------------

# Each file lies in a menu directory of its own as big.txt, which option 1
# views; less -S -i (long lines cut and the search ignoring letter case, as
# the viewer does; -f: no question about the NULs of the sparse line). The
# programs take turns; no round warms up, as writing the file left it in
# the page cache. A file is removed as soon as both have been timed on it.
far_runs=3
await() {  # await TEXT: until the pane shows it; gives up after twenty minutes
  local limit=$(( $(micros) + 1200000000 ))
  until shows "$1"; do
    [ "$(micros)" -lt $limit ] || { echo "compare.sh: the pane never showed \"$1\"" >&2; exit 1; }
  done
}
far_run() {  # far_run PROGRAM SIZE: one run, its figures noted as PROGRAM.far-SIZE.*
  local program=$1 size=$2 launched first start pid
  if [ "$program" = porticor ]; then launched="exec $bin/porticor"; else launched="exec less -S -i -f big.txt"; fi
  printf '#!/bin/bash\nread -r _ < %s\ncd %s\necho "$EPOCHREALTIME" > %s\n%s\n' \
    "$dir/go" "$dir/far/$size" "$dir/t0" "$launched" > "$dir/launch-far"
  chmod +x "$dir/launch-far"
  rm -f "$dir/t0"
  tmx new-session -d -x 80 -y 25 -s far "$dir/launch-far"
  [ "$program" = porticor ] && tmx send-keys -t far 1
  echo > "$dir/go"
  if [ "$size" = line ]; then first="The first line runs on"; else first="00000001 "; fi
  await "$first"
  start=$(< "$dir/t0")
  note "$program.far-$size.first" $(($(micros) - ${start/./}))
  if [ "$size" != line ]; then
    start=$(micros)
    if [ "$program" = porticor ]; then tmx send-keys -t far End; else tmx send-keys -t far G; fi
    await "the needle, on the last line"
    note "$program.far-$size.end" $(($(micros) - start))
    if [ "$program" = porticor ]; then tmx send-keys -t far Home; else tmx send-keys -t far g; fi
    until shows "00000001 " && ! shows "the needle, on"; do :; done
    start=$(micros)
    if [ "$program" = porticor ]; then
      tmx send-keys -t far C-f && tmx send-keys -t far -l needle && tmx send-keys -t far Enter
    else
      tmx send-keys -t far -l /needle && tmx send-keys -t far Enter
    fi
    await "the needle, on the last line"
    note "$program.far-$size.search" $(($(micros) - start))
  fi
  pid=$(tmx display -p -t far '#{pane_pid}')
  note "$program.far-$size.rss" "$(peak_rss_kb "$pid")"
  tmx kill-session -t far
}
viewer_far() {
  local size program
  for size in line 1 4; do
    mkdir -p "$dir/far/$size"
    printf '%-25.25s%-600.600s%-50.50s%-25.25s' "View the big file" "%big.txt" "A big file" "" > "$dir/far/$size/MENU.MNU"
    if [ "$size" = line ]; then
      printf 'The first line runs on' > "$dir/far/line/big.txt"
      truncate -s 2G "$dir/far/line/big.txt"
    else
      "$bench/bench_viewer_large_file" --write "$dir/far/$size/big.txt" "$size"
      sync "$dir/far/$size/big.txt"
    fi
    for r in $(seq 1 $far_runs); do
      for program in porticor less; do far_run $program $size; done
    done
    rm -f "$dir/far/$size/big.txt"
    for program in porticor less; do
      for f in first end search rss; do
        [ -s "$dir/samples.$program.far-$size.$f" ] && figure[$program.far-$size.$f]=$(median $program.far-$size.$f)
      done
    done
  done
}
viewer_far_table() {
  local label key
  echo
  echo "File viewer far into big files (median of $far_runs): porticor's \"%\" option against less -S -i"
  printf '%-34s %12s %12s %10s\n' "" porticor less "x less"
  while IFS='|' read -r label key unit; do
    if [ "$unit" = ms ]; then
      printf '%-34s %12s %12s %10s\n' "$label" "$(ms ${figure[porticor.$key]})" "$(ms ${figure[less.$key]})" \
        "$(ratio ${figure[porticor.$key]} ${figure[less.$key]})"
    else
      printf '%-34s %12s %12s %10s\n' "$label" "${figure[porticor.$key]} KB" "${figure[less.$key]} KB" \
        "$(ratio ${figure[porticor.$key]} ${figure[less.$key]})"
    fi
  done <<'ROWS'
first page, 2 GB line, no end|far-line.first|ms
first page, 1 GB of lines|far-1.first|ms
End (G), 1 GB|far-1.end|ms
End (G), 4 GB|far-4.end|ms
search to the last line, 1 GB|far-1.search|ms
search to the last line, 4 GB|far-4.search|ms
peak RSS, 2 GB line|far-line.rss|KB
peak RSS after both, 1 GB|far-1.rss|KB
peak RSS after both, 4 GB|far-4.rss|KB
ROWS
}
viewer_far

# --- chromix against SDL2 -------------------------------------------------

"$bench/bench_chromix_raster" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true > "$dir/raster.txt"
figure[chromix.rate]=$(awk '/^  chromix rasteriser/ { print $NF }' "$dir/raster.txt")
figure[sdl.rate]=$(awk '/^  SDL2 software renderer \(default/ { print $(NF-3) }' "$dir/raster.txt")
figure[sdlnative.rate]=$(awk '/^  SDL2 software renderer \(native/ { print $(NF-3) }' "$dir/raster.txt")

fi
# --- the table ------------------------------------------------------------

# ratio OURS PEER: how many times better ours is, for a figure where less is
# better (peer / ours); above 1 means porticor is ahead.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == 0 && b == 0) print "equal"; else if (a == 0) print "ahead (0)"; else printf "%.2f\n", b / a }'; }
ms() { awk -v u="$1" 'BEGIN { printf "%.1f ms", u / 1000 }'; }

echo
echo "Sixteen-item menu in tmux 80 x 25, TERM=$term; ratio = peer / porticor (above 1: porticor ahead)"
printf '%-34s %12s %12s %12s %10s %10s\n' "" porticor dialog whiptail "x dialog" "x whiptail"
printf '%-34s %12s %12s %12s %10s %10s\n' "exec to first frame (median of $runs)" \
  "$(ms ${figure[porticor.startup]})" "$(ms ${figure[dialog.startup]})" "$(ms ${figure[whiptail.startup]})" \
  "$(ratio ${figure[porticor.startup]} ${figure[dialog.startup]})" "$(ratio ${figure[porticor.startup]} ${figure[whiptail.startup]})"
printf '%-34s %12s %12s %12s %10s %10s\n' "idle CPU over 10 s" \
  "${figure[porticor.idle]} us" "${figure[dialog.idle]} us" "${figure[whiptail.idle]} us" \
  "$(ratio ${figure[porticor.idle]} ${figure[dialog.idle]})" "$(ratio ${figure[porticor.idle]} ${figure[whiptail.idle]})"
printf '%-34s %12s %12s %12s %10s %10s\n' "wake-ups over those 10 s" \
  "${figure[porticor.wakeups]}" "${figure[dialog.wakeups]}" "${figure[whiptail.wakeups]}" \
  "$(ratio ${figure[porticor.wakeups]} ${figure[dialog.wakeups]})" "$(ratio ${figure[porticor.wakeups]} ${figure[whiptail.wakeups]})"
printf '%-34s %12s %12s %12s %10s %10s\n' "bytes to the first frame" \
  "${figure[porticor.bytes]}" "${figure[dialog.bytes]}" "${figure[whiptail.bytes]}" \
  "$(ratio ${figure[porticor.bytes]} ${figure[dialog.bytes]})" "$(ratio ${figure[porticor.bytes]} ${figure[whiptail.bytes]})"
printf '%-34s %12s %12s %12s %10s %10s\n' "resident memory in the menu" \
  "${figure[porticor.menurss]} KB" "${figure[dialog.menurss]} KB" "${figure[whiptail.menurss]} KB" \
  "$(ratio ${figure[porticor.menurss]} ${figure[dialog.menurss]})" "$(ratio ${figure[porticor.menurss]} ${figure[whiptail.menurss]})"
relaunch_cycle_table
if [ $menus_only = 0 ]; then
echo
echo "File viewer on a 1 GB file (median of $viewer_runs): porticor's \"%\" option against less -S"
printf '%-34s %12s %12s %10s\n' "" porticor less "x less"
printf '%-34s %12s %12s %10s\n' "exec to the first page" "$(ms ${figure[porticor.first]})" "$(ms ${figure[less.first]})" \
  "$(ratio ${figure[porticor.first]} ${figure[less.first]})"
printf '%-34s %12s %12s %10s\n' "to line 10,000 (PgDn x 714 / 10000g)" "$(ms ${figure[porticor.reach]})" "$(ms ${figure[less.reach]})" \
  "$(ratio ${figure[porticor.reach]} ${figure[less.reach]})"
printf '%-34s %12s %12s %10s\n' "peak RSS" "${figure[porticor.rss]} KB" "${figure[less.rss]} KB" \
  "$(ratio ${figure[porticor.rss]} ${figure[less.rss]})"
viewer_far_table
echo
echo "Line drawing, one pattern of 3,600 lines at 640 x 480 (median of 5), patterns per second"
printf '%-34s %12s %12s %12s\n' "" chromix "SDL2" "SDL2 native"
printf '%-34s %12s %12s %12s\n' "patterns per second" "${figure[chromix.rate]}" "${figure[sdl.rate]}" "${figure[sdlnative.rate]}"
printf '%-34s %12s %12s %12s\n' "ratio chromix / SDL2" "" \
  "$(awk -v a="${figure[chromix.rate]}" -v b="${figure[sdl.rate]}" 'BEGIN { printf "%.2f", a / b }')" \
  "$(awk -v a="${figure[chromix.rate]}" -v b="${figure[sdlnative.rate]}" 'BEGIN { printf "%.2f", a / b }')"

# --- chromix in a terminal -------------------------------------------------

# chromix's CPU in a tmux pane of COLS x ROWS, with the environment given
# (COLORTERM=truecolor for 24-bit colour), in hundredths of a per cent of
# one core over 10 s, the first second left out.
chromix_terminal_cpu() {  # chromix_terminal_cpu COLS ROWS [NAME=VALUE...]
  local cols=$1 rows=$2 pane before
  shift 2
  tmx new-session -d -x "$cols" -y "$rows" -s chromix "exec env -u DISPLAY -u WAYLAND_DISPLAY $* $bin/chromix"
  sleep 1
  pane=$(tmx display -p -t chromix '#{pane_pid}')
  before=$(cpu_ns "$pane")
  sleep 10
  echo $(( ($(cpu_ns "$pane") - before) / 1000000 ))
  tmx kill-session -t chromix
}
percent() { awk -v h="$1" 'BEGIN { printf "%.1f %%", h / 100 }'; }
echo
echo "chromix in a tmux pane, CPU over 10 s (TERM=$term); ratio = the 5 % budget / chromix (above 1: within it)"
printf '%-34s %12s %12s %10s\n' "" "TERM colours" "24-bit" "x budget"
for size in "80 25" "200 60"; do
  set -- $size
  indexed=$(chromix_terminal_cpu "$1" "$2")
  truecolour=$(chromix_terminal_cpu "$1" "$2" COLORTERM=truecolor)
  worst=$(( indexed > truecolour ? indexed : truecolour ))
  printf '%-34s %12s %12s %10s\n' "$1 x $2" "$(percent "$indexed")" "$(percent "$truecolour")" "$(ratio "$worst" 500)"
done

fi
# --- start-up beside the floor, a quiet idle, bytes per frame ---------------

# porticor's wake-ups over 10 s in a pane of its own, with param.men's
# ShowClock as given (and the blank delay's 300 s not reached).
idle_wakeups() {  # idle_wakeups Yes|No
  local menu=$dir/clock-$1 pane before
  mkdir -p "$menu"
  cp "$dir/menu/MENU.MNU" "$menu/"
  printf '%s\r\n' MENU "Press an option's key, or click it, to start it" LPT1: Exploding None "$1" \
    MM/DD/YYYY "12 hr." No No Yes Yes 300 "Press any key" "" Message No No > "$menu/param.men"
  tmx new-session -d -x 80 -y 25 -s quiet "cd $menu && exec $bin/porticor"
  sleep 1.5
  pane=$(tmx display -p -t quiet '#{pane_pid}')
  before=$(wakeups "$pane")
  sleep 10
  echo $(( $(wakeups "$pane") - before ))
  tmx kill-session -t quiet
}

# The bytes the terminal host writes for a run of frames of the shell (first
# frame, clock ticks, windows opened and closed, a blank) beside a minimal
# encoding of each, for a terminal without rep and bce (tmux's entry) and
# one with them (xterm's).
frame_bytes() { "$bench/bench_frame_bytes"; }

terminal_figures() {
  local clock_on clock_off
  clock_on=$(idle_wakeups Yes)
  clock_off=$(idle_wakeups No)
  echo
  echo "Start-up against the floor (a static C program writing porticor's first frame in one write; median of $runs; at most 1.25 wanted)"
  printf '%-34s %12s %12s %10s\n' "" porticor floor "/ floor"
  printf '%-34s %12s %12s %10s\n' "exec to first frame" "$(ms ${figure[porticor.startup]})" "$(ms ${figure[floor.startup]})" \
    "$(awk -v a="${figure[porticor.startup]}" -v b="${figure[floor.startup]}" 'BEGIN { printf "%.2f", a / b }')"
  printf '%-34s %12s %12s\n' "dialog, whiptail" "$(ms ${figure[dialog.startup]})" "$(ms ${figure[whiptail.startup]})"
  echo
  echo "porticor's idle wake-ups over 10 s (dialog ${figure[dialog.wakeups]}, whiptail ${figure[whiptail.wakeups]})"
  printf '%-34s %12s\n' "ShowClock Yes" "$clock_on"
  printf '%-34s %12s\n' "ShowClock No" "$clock_off"
  echo
  frame_bytes
}
terminal_figures

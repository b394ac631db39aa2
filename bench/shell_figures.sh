#!/bin/bash
# Whole-process figures of porticor in a real terminal (tmux, 80 x 25):
# start-up to the first complete menu frame, and CPU used while idle in the
# menu for 10 seconds. Usage: bench/shell_figures.sh [build/bin]
set -eu
bin=${1:-$(dirname "$0")/../build/bin}
bin=$(cd "$bin" && pwd)
dir=$(mktemp -d)
sock=porticor-bench-$$
trap 'tmux -L "$sock" kill-server 2>/dev/null || true; rm -rf "$dir"' EXIT

for k in $(seq 16); do
  printf '%-25.25s%-600.600s%-50.50s%-25.25s' "Option $k" "echo option $k" "Runs option $k" ""
done > "$dir/MENU.MNU"

tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 "sleep 1000"
runs=20 total=0
for r in $(seq $runs); do
  start=$(date +%s%N)
  tmux -L "$sock" respawn-pane -k "cd $dir && exec $bin/porticor"
  # The frame is complete when the status line's clock has been drawn.
  until tmux -L "$sock" capture-pane -p | grep -q 'Time: '; do :; done
  end=$(date +%s%N)
  total=$((total + end - start))
done
echo "start-up to first complete frame (tmux, mean of $runs): $((total / runs / 1000)) us"

pid=$(tmux -L "$sock" display -p '#{pane_pid}')
sleep 1
t0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep 10
t1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
hz=$(getconf CLK_TCK)
echo "idle CPU over 10 s: $(( (t1 - t0) * 1000 / hz )) ms of CPU time ($(awk -v a=$((t1 - t0)) -v h=$hz 'BEGIN { printf "%.2f", a / h / 10 * 100 }') % of one core)"

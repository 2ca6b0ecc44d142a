#!/usr/bin/env bash
# CPU time the app's processes (the app and its WebKit children) spend while the Dashboard sits idle
# in the real window on a virtual display: utime + stime from /proc over IDLE_SECONDS (default 10),
# measured after the interface has painted and the screen has settled.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
app="$build/zelvastack"
idle=${IDLE_SECONDS:-10}
settle=${SETTLE_SECONDS:-3}

source scripts/virtual-display.sh
begin_session idle

# utime + stime, in clock ticks, of the processes given; one that has ended counts 0.
ticks() {
  local total=0 pid stat
  for pid in "$@"; do
    stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
    # Fields after the parenthesised name: utime and stime are the 12th and 13th of them.
    read -r -a after <<<"${stat##*) }"
    total=$((total + after[11] + after[12]))
  done
  echo "$total"
}

# One run of the app, its composition set by ZELVASTACK_COMPOSITING=$1 ("" leaves it to the machine).
measure() {
  local compositing=$1 label=$2
  ZELVASTACK_COMPOSITING=$compositing NO_AT_BRIDGE=1 "$app" >"$log" 2>&1 &
  app_pid=$!
  window=$(wait_for_window_of "$app_pid" 60) || { cat "$log" >&2; echo "idle-cpu: no window" >&2; exit 1; }
  wait_for_interface "$window" "$app_pid" 60 "$shot" || { cat "$log" >&2; echo "idle-cpu: no interface" >&2; exit 1; }
  sleep "$settle"

  mapfile -t pids < <(process_tree "$app_pid")
  local hz before after_ticks used
  hz=$(getconf CLK_TCK)
  before=$(ticks "${pids[@]}")
  sleep "$idle"
  after_ticks=$(ticks "${pids[@]}")
  used=$((after_ticks - before))
  awk -v t="$used" -v hz="$hz" -v s="$idle" -v n="${#pids[@]}" -v label="$label" 'BEGIN {
    printf "idle-cpu: %d processes used %.2f s of CPU over %d s idle on the Dashboard (%.1f %% of one core), %s\n",
      n, t / hz, s, 100 * t / hz / s, label
  }'
  stop_process "$app_pid"
  app_pid=""
}

start_virtual_display
if compgen -G "/dev/dri/renderD*" >/dev/null; then
  measure "" "composited on the GPU"
else
  measure "" "painted (no GPU here)"
  measure on "composited on the software rasteriser, for comparison"
fi

#!/usr/bin/env bash
# CPU time the app's processes (the app and its WebKit children) spend while the Dashboard sits idle
# in the real window on a virtual display with a window manager, in three states a person leaves it
# in: focused (the pointer away from it), visible but another window focused, and minimised. The
# window manager moves the focus and minimises as it does for a person. utime + stime from /proc
# over IDLE_SECONDS (10) per state, IDLE_ROUNDS (3) rounds of the three in turn, after the interface
# has painted and SETTLE_SECONDS (3) to settle; each state gets 2 s to settle too.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
app=${APP:-$build/zelvastack}
idle=${IDLE_SECONDS:-10}
rounds=${IDLE_ROUNDS:-3}
settle=${SETTLE_SECONDS:-3}

source scripts/virtual-display.sh
begin_session idle
other_pid=""
trap 'stop_process "$other_pid"; end_session' EXIT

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

# The app's processes' CPU over $idle s, in % of one core.
cpu_percent() {
  local pids before
  mapfile -t pids < <(process_tree "$app_pid")
  before=$(ticks "${pids[@]}")
  sleep "$idle"
  awk -v t="$(($(ticks "${pids[@]}") - before))" -v hz="$(getconf CLK_TCK)" -v s="$idle" 'BEGIN {printf "%.1f", 100 * t / hz / s}'
}

# "a b c" -> their median.
median() {
  tr -s ' ' '\n' <<<"$1" | sed '/^$/d' | sort -g | awk '{v[NR] = $1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# report LABEL "FIGURES": one line with each round's figure and their median.
report() {
  local figures
  read -r -a figures <<<"$2"
  printf 'idle-cpu:   %-32s' "$1"
  printf ' %5.1f %%' "${figures[@]}"
  printf '   median %.1f %% of one core\n' "$(median "$2")"
}

# One run of the app, its composition set by ZELVASTACK_COMPOSITING=$1 ("" leaves it to the machine),
# in the states named after the label: focused, unfocused, minimised.
measure() {
  local compositing=$1 label=$2 window other state round
  shift 2
  local -A figures=()
  ZELVASTACK_COMPOSITING=$compositing NO_AT_BRIDGE=1 "$app" >"$log" 2>&1 &
  app_pid=$!
  window=$(wait_for_window_of "$app_pid" 60) || { cat "$log" >&2; echo "idle-cpu: no window" >&2; exit 1; }
  wait_for_interface "$window" "$app_pid" 60 "$shot" || { cat "$log" >&2; echo "idle-cpu: no interface" >&2; exit 1; }
  # The pointer rests in the screen's corner, outside the window.
  xdotool mousemove 0 0
  sleep "$settle"

  for round in $(seq "$rounds"); do
    for state in "$@"; do
      case "$state" in
        focused) xdotool windowactivate --sync "$window" ;;
        unfocused)
          # Another application's window, small, in the corner, takes the focus.
          if [ -z "$other_pid" ]; then
            xmessage -geometry +0+0 "another application" >/dev/null 2>&1 &
            other_pid=$!
          fi
          other=$(xdotool search --sync --onlyvisible --class Xmessage | head -n1)
          xdotool windowactivate --sync "$other"
          ;;
        minimised) xdotool windowminimize --sync "$window" ;;
      esac
      sleep 2
      figures[$state]+="$(cpu_percent) "
    done
  done
  echo "idle-cpu: $label: $# states, $rounds rounds of $idle s each, the Dashboard shown; load average $(cut -d' ' -f1-3 /proc/loadavg)"
  for state in "$@"; do
    case "$state" in
      focused) report "focused" "${figures[$state]}" ;;
      unfocused) report "visible, another window focused" "${figures[$state]}" ;;
      minimised) report "minimised" "${figures[$state]}" ;;
    esac
  done
  stop_process "$app_pid"
  app_pid=""
}

start_virtual_display
if compgen -G "/dev/dri/renderD*" >/dev/null; then
  measure "" "composited on the GPU" focused unfocused minimised
else
  measure "" "painted (no GPU here)" focused unfocused minimised
  measure on "composited on the software rasteriser, for comparison" focused
fi

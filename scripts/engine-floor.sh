#!/usr/bin/env bash
# What the engine costs under the app's own window, whatever the interface does: a build of the app
# that embeds, in place of the interface, the smallest page that does what a scan does in plain DOM
# script (scripts/engine-floor/). First its start beside MiniBrowser on the app's documents, measured
# as first-paint.sh measures the app. Then the resident memory of its processes while FLOOR_CYCLES
# (1,000) codes are typed as X11 keys, each ended with Return, three ways: the keys alone (the field
# cleared), the keys and a table row of five texts per code, and the rows added from script with no
# keys; printed every FLOOR_MARK (250) cycles, with the growth per cycle after the first mark.
set -euo pipefail
cd "$(dirname "$0")/.."
floor_build=${FLOOR_BUILD_DIR:-build-floor}
cycles=${FLOOR_CYCLES:-1000}
mark=${FLOOR_MARK:-250}

cmake -S . -B "$floor_build" -DCMAKE_BUILD_TYPE=Release -DZELVASTACK_BUILD_TESTS=OFF -DZELVASTACK_BUILD_BENCH=OFF \
  -DZELVASTACK_DOCUMENTS="$PWD/scripts/engine-floor" >/dev/null
cmake --build "$floor_build" -j "$(nproc)" --target zelvastack >/dev/null
app="$floor_build/zelvastack"

APP="$app" PAINT_LABEL="the bare page" scripts/first-paint.sh

source scripts/virtual-display.sh
begin_session engine-floor
app_pid=""
trap 'stop_process "$app_pid"; end_session' EXIT

# Resident memory in KiB of the app's processes: all of them, then the web process alone.
resident() {
  local pid all=0 web=0 kib
  for pid in $(process_tree "$app_pid"); do
    kib=$(awk '/^Rss:/ {print $2}' "/proc/$pid/smaps_rollup" 2>/dev/null) || continue
    all=$((all + kib))
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = WebKitWebProces ] && web=$((web + kib))
  done
  echo "$all $web"
}

# The X11 key names that type $1.
keys_of() {
  local text=$1 i
  for ((i = 0; i < ${#text}; i++)); do
    case ${text:i:1} in -) echo minus ;; *) echo "${text:i:1}" ;; esac
  done
}

# One run of $cycles cycles in the way given: K (keys alone), R (keys and rows), T (rows from script).
run_way() {
  local way=$1 window cycle all web first_all first_web log
  log=$(mktemp /tmp/zelvastack-floor.XXXXXX)
  zv_scratch+=("$log")
  start_virtual_display >/dev/null
  NO_AT_BRIDGE=1 "$app" >"$log" 2>&1 &
  app_pid=$!
  window=$(wait_for_window_of "$app_pid" 60) || { cat "$log" >&2; echo "engine-floor: no window" >&2; exit 1; }
  sleep 3
  read -r all web < <(resident)
  printf 'engine-floor: %-22s start %8d KB, web process %8d KB\n' "$2" "$all" "$web"
  if [ "$way" = T ]; then
    mapfile -t typed < <(keys_of "T$cycles")
    xdotool windowactivate --sync "$window" key --delay 20 "${typed[@]}" Return
  fi
  for ((cycle = 1; cycle <= cycles; cycle++)); do
    if [ "$way" = T ]; then
      sleep 0.06
    else
      mapfile -t typed < <(keys_of "$(printf '%sV-2026-%06d' "$way" "$cycle")")
      xdotool windowactivate --sync "$window" key --delay 12 "${typed[@]}" Return
    fi
    ((cycle % mark == 0)) || continue
    read -r all web < <(resident)
    printf 'engine-floor: %-22s cycle %5d: %8d KB, web process %8d KB\n' "$2" "$cycle" "$all" "$web"
    if ((cycle == mark)); then first_all=$all first_web=$web; fi
  done
  if ((cycles > mark)); then
    awk -v way="$2" -v mark="$mark" -v n="$((cycles - mark))" -v all="$((all - first_all))" -v web="$((web - first_web))" \
      'BEGIN {printf "engine-floor: %-22s growth per cycle after cycle %d: %.1f KB, web process %.1f KB\n", way, mark, all / n, web / n}'
  fi
  stop_process "$app_pid"
  app_pid=""
  stop_virtual_display
}

echo "engine-floor: $cycles cycles each way; load average $(cut -d' ' -f1-3 /proc/loadavg)"
run_way K "keys alone"
run_way R "keys and a row"
run_way T "rows from script"

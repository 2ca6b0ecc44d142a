#!/usr/bin/env bash
# What the engine costs under the app's own window, whatever the interface does: a build of the app
# that embeds, in place of the interface, the smallest page that does what a scan does in plain DOM
# script (engine-floor/ beside this script). First its start beside MiniBrowser on the app's documents, measured
# as first-paint.sh measures the app. Then the resident memory of its processes while FLOOR_CYCLES
# (1,000) codes are typed as X11 keys, each ended with Return, three ways: the keys alone (the field
# cleared), the keys and a table row of five texts per code, and the rows added from script with no
# keys; printed every FLOOR_MARK (250) cycles, with the growth per cycle after the first mark. Then
# FLOOR_SCAN_CYCLES (400, marked every 100) scans as the app draws them (a lookup, a box with the
# unit's texts, the box taken away and a row put on top of the 20 newest, the totals), the box and
# row entering and leaving by Web Animations (A; B with a border beam in the box), by the style sheet
# (C), by a style written from script every frame (J), or at once (P). Then FLOOR_CYCLES changes of
# one box's opacity from script, 400 ms apart: by a Web Animation (W), a style-sheet transition (X),
# or at once (Z). FLOOR_WAYS picks the ways (K R T A C P W X Z); FLOOR_START=0 leaves out the start;
# FLOOR_DOCUMENTS names another folder of pages to embed.
set -euo pipefail
cd "$(dirname "$0")/../.."
floor_build=${FLOOR_BUILD_DIR:-build-floor}
cycles=${FLOOR_CYCLES:-1000}
mark=${FLOOR_MARK:-250}
scan_cycles=${FLOOR_SCAN_CYCLES:-400}
ways=${FLOOR_WAYS:-K R T A C P W X Z}

source scripts/bench/measure.sh
begin_session engine-floor
fail_label=engine-floor

cmake -S . -B "$floor_build" -DCMAKE_BUILD_TYPE=Release -DZELVASTACK_BUILD_TESTS=OFF -DZELVASTACK_BUILD_BENCH=OFF \
  -DZELVASTACK_DOCUMENTS="${FLOOR_DOCUMENTS:-$PWD/scripts/bench/engine-floor}" >/dev/null || fail "the floor build did not configure"
cmake --build "$floor_build" -j "$(nproc)" --target zelvastack >/dev/null || fail "the floor build failed"
app="$floor_build/zelvastack"

[ "${FLOOR_START:-1}" = 0 ] || APP="$app" PAINT_LABEL="the bare page" scripts/bench/first-paint.sh

# Resident memory in KiB of the app's processes: all of them, then the web process alone.
resident() {
  local pids web=() pid all web_all
  mapfile -t pids < <(process_tree "$app_pid")
  for pid in "${pids[@]}"; do
    if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = WebKitWebProces ]; then web+=("$pid"); fi
  done
  read -r all _ < <(resident_kib "${pids[@]}")
  read -r web_all _ < <(resident_kib "${web[@]}")
  echo "$all $web_all"
}

# The X11 key names that type $1.
keys_of() {
  local text=$1 i
  for ((i = 0; i < ${#text}; i++)); do
    case ${text:i:1} in -) echo minus ;; *) echo "${text:i:1}" ;; esac
  done
}

# One run of the way given, named $2: K (keys alone), R (keys and rows), T (rows from script), a scan
# (A, B, C, J, P) or an opacity change (W, X, Z).
run_way() {
  local way=$1 window cycle all web first_all first_web cycles=$cycles mark=$mark
  if [[ $way == [ABCJP] ]]; then cycles=$scan_cycles mark=$((scan_cycles / 4)); fi
  start_virtual_display >/dev/null
  NO_AT_BRIDGE=1 "$app" >"$log" 2>&1 &
  app_pid=$!
  window=$(wait_for_window_of "$app_pid" 60) || fail "no window"
  sleep 3
  read -r all web < <(resident)
  printf 'engine-floor: %-22s start %8d KB, web process %8d KB\n' "$2" "$all" "$web"
  if [[ $way == [TWXZ] ]]; then
    mapfile -t typed < <(keys_of "$way$cycles")
    xdotool windowactivate --sync "$window" key --delay 20 "${typed[@]}" Return
  fi
  for ((cycle = 1; cycle <= cycles; cycle++)); do
    if [ "$way" = T ]; then
      sleep 0.06
    elif [[ $way == [WXZ] ]]; then
      sleep 0.4
    else
      mapfile -t typed < <(keys_of "$(printf '%sV-2026-%06d' "$way" "$cycle")")
      xdotool windowactivate --sync "$window" key --delay 12 "${typed[@]}" Return
      # The second Enter places the unit once the lookup has answered and its box has come in.
      if [[ $way == [ABCJP] ]]; then xdotool sleep 0.65 key Return sleep 0.35; fi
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

echo "engine-floor: $cycles cycles each way, $scan_cycles each scan; load average $(cut -d' ' -f1-3 /proc/loadavg)"
declare -A named=([K]="keys alone" [R]="keys and a row" [T]="rows from script" [A]="scan, Web Animations"
  [B]="scan, animations, beam" [C]="scan, style sheet" [J]="scan, script frames" [P]="scan, no animation"
  [W]="opacity, Web Animation" [X]="opacity, transition" [Z]="opacity, at once")
for way in $ways; do run_way "$way" "${named[$way]}"; done

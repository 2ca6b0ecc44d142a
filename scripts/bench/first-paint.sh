#!/usr/bin/env bash
# Start of the real window beside WebKitGTK's own browser (MiniBrowser) on the same documents, served
# by zelvastack-serve: from the process's start to the brand yellow showing in its window, the CPU
# its processes spent until then, and the resident memory of all its processes once the screen has
# settled (all of it, and the part no other process shares: its private pages). PAINT_ROUNDS (4)
# rounds, the two interleaved, each run on a fresh virtual display. MiniBrowser runs as it comes:
# without a GPU it composites on the software rasteriser, where the app paints.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
app=${APP:-$build/zelvastack}
serve=${SERVE:-$build/zelvastack-serve}
minibrowser=${MINIBROWSER:-/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser}
rounds=${PAINT_ROUNDS:-4}
settle=${SETTLE_SECONDS:-4}
# What the printed lines call the program measured against MiniBrowser.
label=${PAINT_LABEL:-the app}

source scripts/bench/measure.sh
begin_session first-paint
fail_label=first-paint
results=$(mktemp /tmp/zelvastack-first-paint.XXXXXX)
zv_scratch+=("$results")

[ -x "$minibrowser" ] || fail "no MiniBrowser at $minibrowser"
serve_documents "$serve"

# One run of the command line given on a fresh display; sets paint (ms from start to the yellow),
# cpu (ms of its processes' CPU until then), memory, private and stack (KiB resident once settled).
run_once() {
  local started window painted pids
  start_virtual_display >/dev/null
  # The watcher is ready before the program starts. A few pixels might be anti-aliasing; the logo
  # and the spinner's ring give hundreds.
  coproc watcher { python3 scripts/bench/wait-for-colour.py f1c40f 100 60; }
  read -r _ <&"${watcher[0]}"
  started=$(date +%s%N)
  # ZV_AT_BRIDGE=1 (under host/tests/a11y/with_desktop.sh) leaves the accessibility bridge on.
  bridge=(env NO_AT_BRIDGE=1)
  [ "${ZV_AT_BRIDGE:-}" = 1 ] && bridge=(env)
  "${bridge[@]}" "$@" >"$log" 2>&1 &
  app_pid=$!
  window=$(wait_for_window_of "$app_pid" 60) || fail "no window for $1"
  echo "$window" >&"${watcher[1]}"
  read -r painted <&"${watcher[0]}" || fail "$1 showed no yellow in 60 s"
  wait "$watcher_PID" || true
  mapfile -t pids < <(process_tree "$app_pid")
  cpu=$(cpu_ms "${pids[@]}")
  sleep "$settle"
  mapfile -t pids < <(process_tree "$app_pid")
  read -r memory private stack < <(resident_kib "${pids[@]}")
  stop_process "$app_pid"
  app_pid=""
  stop_virtual_display
  paint=$(((painted - started) / 1000000))
}

echo "first-paint: $rounds interleaved rounds, each run on a fresh display; load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf 'first-paint: %-7s %-12s %10s %10s %14s %13s %15s\n' round browser "paint (ms)" "CPU (ms)" "resident (MB)" "private (MB)" "GL stack (MB)"
for round in $(seq "$rounds"); do
  for who in app minibrowser; do
    if [ "$who" = app ]; then run_once "$app"; else run_once "$minibrowser" "$documents_url"; fi
    echo "$who $paint $cpu $memory $private $stack" >>"$results"
    printf 'first-paint: %-7s %-12s %10d %10d %14d %13d %15d\n' "$round" "$who" "$paint" "$cpu" "$((memory / 1024))" "$((private / 1024))" "$((stack / 1024))"
  done
done

# Medians of each figure, and the app's over MiniBrowser's.
declare -A med
columns=(paint cpu memory private stack)
for who in app minibrowser; do
  for i in "${!columns[@]}"; do
    med[$who.${columns[i]}]=$(median "$(awk -v who="$who" -v field=$((i + 2)) '$1 == who {print $field}' "$results")")
  done
done
awk -v label="$label" -v ap="${med[app.paint]}" -v ac="${med[app.cpu]}" -v am="${med[app.memory]}" -v ao="${med[app.private]}" \
  -v ag="${med[app.stack]}" -v mp="${med[minibrowser.paint]}" -v mc="${med[minibrowser.cpu]}" -v mm="${med[minibrowser.memory]}" \
  -v mo="${med[minibrowser.private]}" -v mg="${med[minibrowser.stack]}" 'BEGIN {
    printf "first-paint: medians: %s painted after %d ms (%d ms of CPU) holding %.0f MB (%.0f MB private); MiniBrowser %d ms (%d ms of CPU), %.0f MB (%.0f MB private)\n",
      label, ap, ac, am / 1024, ao / 1024, mp, mc, mm / 1024, mo / 1024
    printf "first-paint: %s over MiniBrowser: first paint %.2fx, CPU to first paint %.2fx, resident memory %.2fx (private %.2fx)\n",
      label, ap / mp, ac / mc, am / mm, ao / mo
    printf "first-paint: of that resident memory, the software GL stack holds %.0f MB for %s and %.0f MB for MiniBrowser; without it, %s would hold %.2fx\n",
      ag / 1024, label, mg / 1024, label, (am - ag) / mm
  }'

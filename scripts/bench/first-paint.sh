#!/usr/bin/env bash
# Start of the real window beside WebKitGTK's own browser (MiniBrowser) on the same documents, served
# by zelvastack-serve: from the process's start to the brand yellow showing in its window, the CPU
# its processes spent until then, and the resident memory of all its processes once the screen has
# settled (all of it, and the part no other process shares: its private pages). PAINT_ROUNDS (4)
# rounds, the two interleaved, each run on a fresh virtual display. MiniBrowser runs as it comes:
# without a GPU it composites on the software rasteriser, where the app paints.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
app=${APP:-$build/zelvastack}
serve=${SERVE:-$build/zelvastack-serve}
minibrowser=${MINIBROWSER:-/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser}
rounds=${PAINT_ROUNDS:-4}
settle=${SETTLE_SECONDS:-4}
# What the printed lines call the program measured against MiniBrowser.
label=${PAINT_LABEL:-the app}

source scripts/virtual-display.sh
begin_session first-paint
results=$(mktemp /tmp/zelvastack-first-paint.XXXXXX)
zv_scratch+=("$results")

[ -x "$minibrowser" ] || { echo "first-paint: no MiniBrowser at $minibrowser" >&2; exit 1; }

serve_log=$(mktemp /tmp/zelvastack-first-paint.XXXXXX)
zv_scratch+=("$serve_log")
"$serve" --port 0 >"$serve_log" 2>&1 &
serve_pid=$!
trap 'stop_process "$serve_pid"; end_session' EXIT
for _ in $(seq 100); do
  url=$(head -n1 "$serve_log")
  [ -n "$url" ] && break
  sleep 0.1
done
[ -n "${url:-}" ] || { cat "$serve_log" >&2; echo "first-paint: zelvastack-serve gave no address" >&2; exit 1; }

# utime + stime, in ms, of the processes given.
cpu_ms() {
  local total=0 pid stat after
  for pid in "$@"; do
    stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
    read -r -a after <<<"${stat##*) }"
    total=$((total + after[11] + after[12]))
  done
  echo $((total * 1000 / $(getconf CLK_TCK)))
}

# Resident memory of the processes given, in KiB: all of it, their private pages alone, and the part
# that is the software GL stack (Mesa's driver, its EGL and LLVM), which WebKit loads into the window's
# process and the web process whether or not it composites: without an EGL display either aborts.
resident_kib() {
  local pid
  for pid in "$@"; do cat "/proc/$pid/smaps" 2>/dev/null || true; done |
    awk '/^[0-9a-f]+-[0-9a-f]+ / { gl = ($6 ~ /\/(libLLVM[^\/]*|libEGL_mesa[^\/]*|libglapi[^\/]*|dri\/[^\/]*)$/) }
         /^Rss:/ { all += $2; if (gl) stack += $2 } /^Private_(Clean|Dirty):/ { own += $2 }
         END { print all + 0, own + 0, stack + 0 }'
}

# One run of the command line given on a fresh display; sets paint (ms from start to the yellow),
# cpu (ms of its processes' CPU until then), memory, private and stack (KiB resident once settled).
run_once() {
  local started window painted pids
  start_virtual_display >/dev/null
  # The watcher is ready before the program starts. A few pixels might be anti-aliasing; the logo
  # and the spinner's ring give hundreds.
  coproc watcher { python3 scripts/wait-for-colour.py f1c40f 100 60; }
  read -r _ <&"${watcher[0]}"
  started=$(date +%s%N)
  NO_AT_BRIDGE=1 "$@" >"$log" 2>&1 &
  app_pid=$!
  window=$(wait_for_window_of "$app_pid" 60) || { cat "$log" >&2; echo "first-paint: no window for $1" >&2; exit 1; }
  echo "$window" >&"${watcher[1]}"
  read -r painted <&"${watcher[0]}" || { cat "$log" >&2; echo "first-paint: $1 showed no yellow in 60 s" >&2; exit 1; }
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
    if [ "$who" = app ]; then run_once "$app"; else run_once "$minibrowser" "$url"; fi
    echo "$who $paint $cpu $memory $private $stack" >>"$results"
    printf 'first-paint: %-7s %-12s %10d %10d %14d %13d %15d\n' "$round" "$who" "$paint" "$cpu" "$((memory / 1024))" "$((private / 1024))" "$((stack / 1024))"
  done
done

# Medians of each figure, and the app's over MiniBrowser's.
awk '
  function median(list, n,   i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && list[j - 1] > list[j]; j--) { t = list[j]; list[j] = list[j - 1]; list[j - 1] = t }
    return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
  }
  { n[$1]++; paint[$1, n[$1]] = $2; cpu[$1, n[$1]] = $3; memory[$1, n[$1]] = $4; own[$1, n[$1]] = $5; gl[$1, n[$1]] = $6 }
  END {
    for (who in n) {
      for (i = 1; i <= n[who]; i++) { p[i] = paint[who, i]; c[i] = cpu[who, i]; m[i] = memory[who, i]; o[i] = own[who, i]; g[i] = gl[who, i] }
      mp[who] = median(p, n[who]); mc[who] = median(c, n[who]); mm[who] = median(m, n[who]); mo[who] = median(o, n[who]); mg[who] = median(g, n[who])
    }
    printf "first-paint: medians: %s painted after %d ms (%d ms of CPU) holding %.0f MB (%.0f MB private); MiniBrowser %d ms (%d ms of CPU), %.0f MB (%.0f MB private)\n",
      label, mp["app"], mc["app"], mm["app"] / 1024, mo["app"] / 1024, mp["minibrowser"], mc["minibrowser"], mm["minibrowser"] / 1024, mo["minibrowser"] / 1024
    printf "first-paint: %s over MiniBrowser: first paint %.2fx, CPU to first paint %.2fx, resident memory %.2fx (private %.2fx)\n",
      label, mp["app"] / mp["minibrowser"], mc["app"] / mc["minibrowser"], mm["app"] / mm["minibrowser"], mo["app"] / mo["minibrowser"]
    printf "first-paint: of that resident memory, the software GL stack holds %.0f MB for %s and %.0f MB for MiniBrowser; without it, %s would hold %.2fx\n",
      mg["app"] / 1024, label, mg["minibrowser"] / 1024, label, (mm["app"] - mg["app"]) / mm["minibrowser"]
  }' label="$label" "$results"

#!/usr/bin/env bash
# Opens the app. Without a display it runs on a virtual one instead, waits until the interface has
# painted, saves a screenshot of the window, closes the window and checks that the app ended well.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
app="$build/zelvastack"
screenshot="$build/screenshot.png"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$app"
fi

source scripts/bench/measure.sh
begin_session run
fail_label=run
previous=$(mktemp /tmp/zelvastack-run.XXXXXX.png)
zv_scratch+=("$previous")

start_virtual_display
started=$(date +%s%N)
NO_AT_BRIDGE=1 "$app" >"$log" 2>&1 &
app_pid=$!
window=$(wait_for_window_of "$app_pid" 60) || fail "the app opened no window"

wait_for_interface "$window" "$app_pid" 60 "$shot" || {
  kill -0 "$app_pid" 2>/dev/null || fail "the app ended before the interface painted"
  cp "$shot" "$screenshot" 2>/dev/null || true
  fail "the interface did not paint within 60 s (last view in $screenshot)"
}
painted=$(date +%s%N)

# Let the screen's data load and its entrance animations settle: two equal frames, or 5 s.
for _ in $(seq 10); do
  cp "$shot" "$previous"
  sleep 0.5
  import -window "$window" "$shot"
  [ "$(compare -metric AE "$previous" "$shot" null: 2>&1 || true)" = "0" ] && break
done
cp "$shot" "$screenshot"
mapfile -t pids < <(process_tree "$app_pid")
read -r memory _ < <(resident_kib "${pids[@]}")

echo "run: the interface painted $(( (painted - started) / 1000000 )) ms after start;" \
  "the app's processes hold $(( memory / 1024 )) MiB resident"
echo "run: screenshot of the window saved to $screenshot"

wmctrl -i -c "$window"
wait_for_app_exit 20 || fail "the app still runs 20 s after its window was closed"
[ "$app_status" -eq 0 ] || fail "the app ended with status $app_status after its window was closed"
echo "run: window closed, the app ended with status 0"

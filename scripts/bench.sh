#!/usr/bin/env bash
# Host benchmarks: the embedded documents' sizes beside their targets, then per-request serve time of
# each embedded document, beside plain Brotli decoding and a memcpy of the same decoded bytes. Extra
# arguments go to Google Benchmark. Then the Build Pallet scan loop to ZV_BENCH_UNITS (5,000) units in
# Chromium and in the real window, the resident memory of the real window as the loop is typed on the
# display's keyboard to ZV_KEYS_UNITS (2,000) units, with each Enter timed to its frame; a working day typed and clicked on the display
# for ZV_DAY_MINUTES (15), in rounds of a pallet of ZV_DAY_UNITS (100) units scanned and completed, a
# sale recorded, paid and shipped, and every screen visited, with the resident memory and the frame
# p95 of each round; the idle CPU of the real window on the Dashboard (focused, another window
# focused, minimised) and on each screen; and the start of the real window (first paint, resident
# memory) beside WebKitGTK's own MiniBrowser on the same documents; and the engine's own floor under
# the same window: a bare page's start, and its memory as codes are typed (scripts/engine-floor.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build/host/zv_bench --benchmark_counters_tabular=true "$@"
# The scan loops print their figures through Vitest; they assert no time.
(cd ui && npx vitest run --project bench bench/build-scan.chromium.bench.ts)
(cd ui && ../host/tests/window/with_display.sh npx vitest run --project bench bench/build-scan.window.bench.ts)
(cd ui && ../host/tests/window/with_display.sh npx vitest run --project bench bench/build-scan.keys.bench.ts)
(cd ui && ../host/tests/window/with_display.sh npx vitest run --project bench bench/working-day.keys.bench.ts)
# Idle CPU of the real window: the Dashboard in three states, then every screen with its animations.
scripts/idle-cpu.sh
(cd ui && ../host/tests/window/with_display.sh npx vitest run --project bench bench/idle.window.bench.ts)
# First paint and resident memory, interleaved with MiniBrowser's, each run on a fresh display.
scripts/first-paint.sh
# The engine's floor: the smallest page that scans, embedded in the app's window in place of the interface.
scripts/engine-floor.sh

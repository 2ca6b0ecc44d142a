#!/usr/bin/env bash
# Every benchmark, each printing its figures (make bench); docs/benchmarks.md tells what each measures,
# its knobs and how long it takes. Extra arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
build/host/zv_bench --benchmark_counters_tabular=true "$@"
(cd ui && npx vitest run --project bench bench/build-scan.chromium.bench.ts)
window_bench() { (cd ui && ../host/tests/window/with_display.sh npx vitest run --project bench "$@"); }
window_bench bench/build-scan.window.bench.ts
window_bench bench/build-scan.keys.bench.ts
window_bench bench/working-day.keys.bench.ts
window_bench bench/idle.window.bench.ts
# Without a GPU the app paints; the Dashboard composited on the software rasteriser, for comparison.
if ! compgen -G "/dev/dri/renderD*" >/dev/null; then
  ZELVASTACK_COMPOSITING=on ZV_IDLE_SCREENS=Dashboard window_bench bench/idle.window.bench.ts
fi
scripts/bench/first-paint.sh
scripts/bench/engine-floor.sh

#!/usr/bin/env bash
# Host benchmarks: per-request serve time of each embedded document, beside plain Brotli decoding
# and a memcpy of the same decoded bytes. Extra arguments go to Google Benchmark. Then the Build
# Pallet scan loop in Chromium, up to 1,000 units, and the idle CPU of the real window on the Dashboard.
set -euo pipefail
cd "$(dirname "$0")/.."
build/host/zv_bench --benchmark_counters_tabular=true "$@"
node ui/bench/build-scan.bench.mjs
# Idle CPU of the real window on the Dashboard over 10 s.
scripts/idle-cpu.sh

#!/usr/bin/env bash
# Host benchmarks: per-request serve time of each embedded document, beside plain Brotli decoding
# and a memcpy of the same decoded bytes. Extra arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
exec build/host/zv_bench --benchmark_counters_tabular=true "$@"

#!/usr/bin/env bash
# Fuzzes the resolver (serve() and the percent-decoder) with libFuzzer under the address and
# undefined-behaviour sanitizers, in a clang build of its own (build-fuzz/) beside the gcc build.
#   scripts/fuzz.sh              fuzz for FUZZ_SECONDS (default 300), then print the figures
#   scripts/fuzz.sh coverage     line coverage of host/documents/ over the corpus found so far
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-300}
seeds=host/fuzz/corpus
lock="flock /tmp/zelvastack-build.lock"

# build DIR FLAGS: a clang build of the fuzz target alone.
build() {
  local dir=$1 flags=$2
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    $lock cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" \
      -DZELVASTACK_BUILD_FUZZ=ON -DZELVASTACK_BUILD_TESTS=OFF -DZELVASTACK_BUILD_BENCH=OFF >/dev/null
  fi
  $lock cmake --build "$dir" -j "$(nproc)" --target zv_serve_fuzz >/dev/null
}

if [ "${1:-}" = coverage ]; then
  dir=build-fuzz-coverage
  build "$dir" "-fprofile-instr-generate -fcoverage-mapping -fsanitize=fuzzer-no-link"
  rm -f "$dir"/*.profraw
  mkdir -p build-fuzz/corpus
  LLVM_PROFILE_FILE="$dir/fuzz.profraw" "$dir/host/zv_serve_fuzz" -runs=0 build-fuzz/corpus "$seeds" 2>/dev/null
  llvm-profdata merge -sparse "$dir/fuzz.profraw" -o "$dir/fuzz.profdata"
  echo "fuzz: line coverage of host/documents/ over $(ls build-fuzz/corpus "$seeds" | wc -l) corpus entries"
  llvm-cov report "$dir/host/zv_serve_fuzz" -instr-profile="$dir/fuzz.profdata" host/documents/*.cpp
  exit 0
fi

build build-fuzz "-fsanitize=address,undefined -fno-sanitize-recover=all -fsanitize=fuzzer-no-link"
mkdir -p build-fuzz/corpus build-fuzz/crashes
log=build-fuzz/fuzz.log
status=0
# The first folder takes what the fuzzer finds; the committed seeds are only read.
build-fuzz/host/zv_serve_fuzz build-fuzz/corpus "$seeds" \
  -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=16384 \
  -print_final_stats=1 -artifact_prefix=build-fuzz/crashes/ >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 40 "$log" >&2
  echo "fuzz: FAILED (the input is in build-fuzz/crashes/)" >&2
  exit "$status"
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n1)
echo "fuzz: ${runs} executions in ${seconds} s (${rate}/s), ${coverage} edges, no invariant broken;" \
  "corpus $(ls build-fuzz/corpus | wc -l) entries"

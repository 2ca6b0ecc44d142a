#!/usr/bin/env bash
# Soak of zelvastack-serve (make soak): SOAK_REQUESTS (10,000) requests, then SOAK_IDLE (10) s idle.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 scripts/bench/soak.py "${BUILD_DIR:-build}/zelvastack-serve" "${SOAK_REQUESTS:-10000}" "${SOAK_IDLE:-10}"

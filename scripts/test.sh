#!/usr/bin/env bash
# Every test layer, in order: host unit tests, interface unit tests, browser tests, real-window tests.
set -euo pipefail
cd "$(dirname "$0")/.."
export TZ=UTC

echo "== host unit tests"
ctest --test-dir build --output-on-failure -LE window

echo "== interface lint"
(cd ui && npm run --silent lint)

echo "== interface unit tests"
(cd ui && npx vitest run)

echo "== browser tests"
(cd ui && npm run --silent build:gallery && npx playwright test)

echo "== real-window tests"
ctest --test-dir build --output-on-failure -L window

#!/usr/bin/env bash
# Every test layer, in order: host unit tests, interface unit tests, browser tests, real-window tests,
# real-window WebDriver tests, install and package.
set -euo pipefail
cd "$(dirname "$0")/.."
export TZ=UTC

echo "== host unit tests"
ctest --test-dir build --output-on-failure -LE 'window|package'

echo "== interface unit tests"
(cd ui && npx vitest run)

echo "== browser tests"
(cd ui && npm run --silent build:gallery && npx playwright test)

echo "== real-window tests"
ctest --test-dir build --output-on-failure -L window

echo "== real-window WebDriver tests"
started=$SECONDS
(cd ui && ../host/tests/window/with_display.sh npx vitest run -c vitest.webdriver.config.ts)
echo "real-window WebDriver tests took $((SECONDS - started)) s"

echo "== install and package"
ctest --test-dir build --output-on-failure -V -L package

#!/usr/bin/env bash
# Every test layer, in order: host unit tests, a short fuzzing run, interface unit tests, browser tests,
# real-window tests, real-window WebDriver tests, real-keyboard tests, the accessibility tree and one
# screen reader flow at the real window, install and package.
set -euo pipefail
cd "$(dirname "$0")/.."
export TZ=UTC

echo "== host unit tests"
ctest --test-dir build --output-on-failure -LE 'window|package'

echo "== fuzzing"
FUZZ_SECONDS=20 scripts/fuzz.sh

echo "== interface lint"
(cd ui && npm run --silent lint)

echo "== interface unit tests"
(cd ui && npx vitest run --project unit)

echo "== browser tests"
(cd ui && npm run --silent build:gallery && npx playwright test)

echo "== real-window tests"
ctest --test-dir build --output-on-failure -L window

echo "== real-window WebDriver tests"
started=$SECONDS
(cd ui && ../host/tests/window/with_display.sh npx vitest run --project webdriver)
echo "real-window WebDriver tests took $((SECONDS - started)) s"

echo "== real-keyboard tests"
started=$SECONDS
(cd ui && ../host/tests/window/with_display.sh npx vitest run --project keyboard)
echo "real-keyboard tests took $((SECONDS - started)) s"

echo "== accessibility tree (AT-SPI)"
host/tests/a11y/with_desktop.sh /usr/bin/python3 -u host/tests/a11y/tree_test.py build/zelvastack

echo "== screen reader flow (Orca)"
# Orca can fall seconds behind on a loaded machine and miss what it says on a quiet one; a second run
# tells such a stall from a fault, which fails both.
orca_flow() { host/tests/a11y/with_desktop.sh /usr/bin/python3 -u host/tests/a11y/orca_flow.py build/zelvastack; }
orca_flow || { echo "the Orca flow failed; running it once more"; orca_flow; }

echo "== install and package"
ctest --test-dir build --output-on-failure -V -L package

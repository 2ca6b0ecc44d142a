#!/usr/bin/env bash
# Starts the test-only automation build under WebKitWebDriver on the current display and prints, once
# the app's page has loaded, what the page measures and which logo rendition the sidebar shows:
# "devicePixelRatio innerWidth innerHeight /logo-path". The page is read through the interface's
# WebDriver harness (ui/window/), run by Vitest; its report goes to standard error on a failure.
# page_metrics.sh AUTOMATION_APP
set -euo pipefail
ui=$(cd "$(dirname "$0")/../../../ui" && pwd)
out=$(mktemp /tmp/zelvastack-page-metrics.XXXXXX)
report=$(mktemp /tmp/zelvastack-page-metrics.XXXXXX)
trap 'rm -f "$out" "$report"' EXIT
if ! (cd "$ui" && ZV_AUTOMATION_APP=$1 ZV_PAGE_METRICS=$out npx vitest run --project page-metrics >"$report" 2>&1); then
  echo "page_metrics: the page could not be read" >&2
  cat "$report" >&2
  exit 1
fi
cat "$out"

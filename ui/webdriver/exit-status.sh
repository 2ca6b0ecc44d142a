#!/bin/sh
# Stands between the driver and the app to record the app's exit status for a test.
"$ZV_APP" "$@"
status=$?
echo "$status" >"$ZV_EXIT_STATUS_FILE"
exit "$status"

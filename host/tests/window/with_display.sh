#!/usr/bin/env bash
# Runs a command on its own virtual display: with_display.sh COMMAND...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../scripts/virtual-display.sh"
trap stop_virtual_display EXIT
start_virtual_display "$here/openbox-rc.xml"
NO_AT_BRIDGE=1 "$@"

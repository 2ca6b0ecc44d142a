#!/usr/bin/env bash
# Runs a command as on a desktop with assistive technology: its own D-Bus session (and so its own
# accessibility bus), a virtual X display with a window manager, and the accessibility bridge on
# (no NO_AT_BRIDGE). with_desktop.sh COMMAND...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ZV_DESKTOP_SESSION:-}" ]; then
  # A runtime directory of its own: the accessibility bus puts its socket there.
  # The session's services (the portal, the accessibility bus) report on standard error as they come
  # and go: that goes to a log, shown when the command fails.
  runtime=$(mktemp -d /tmp/zelvastack-desktop.XXXXXX)
  status=0
  ZV_DESKTOP_SESSION=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$0" "$@" 2>"$runtime/stderr" || status=$?
  if [ "$status" -ne 0 ]; then cat "$runtime/stderr" >&2; fi
  # The document portal the session started can still hold its mount at doc/ as the session ends.
  fusermount -uz "$runtime/doc" 2>/dev/null || true
  rm -rf "$runtime" 2>/dev/null || true
  exit "$status"
fi
source "$here/../../../scripts/virtual-display.sh"
trap stop_virtual_display EXIT
start_virtual_display "$here/../window/openbox-rc.xml"
unset NO_AT_BRIDGE
# No dconf daemon for the session's settings (GTK and Orca would start one on the session bus).
export GSETTINGS_BACKEND=memory
"$@"

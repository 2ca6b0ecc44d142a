#!/usr/bin/env bash
# The interface on the Vite dev server, and a development build of the window that loads it:
# dev.sh PATH-TO-ZELVASTACK
set -euo pipefail
cd "$(dirname "$0")/.."
app=$1

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "dev: no display to open the window on (use make run for a headless screenshot)" >&2
  exit 1
fi

# Vite and its children get a process group of their own so they all end with this script.
(cd ui && exec setsid npm run dev) &
vite_pid=$!
trap 'kill -- "-$vite_pid" 2>/dev/null || true; wait "$vite_pid" 2>/dev/null || true' EXIT

for _ in $(seq 300); do
  (exec 3<>/dev/tcp/127.0.0.1/5173) 2>/dev/null && break
  kill -0 "$vite_pid" 2>/dev/null || { echo "dev: the Vite dev server did not start" >&2; exit 1; }
  sleep 0.1
done
(exec 3<>/dev/tcp/127.0.0.1/5173) 2>/dev/null || { echo "dev: nothing answers on 127.0.0.1:5173" >&2; exit 1; }

"$app"

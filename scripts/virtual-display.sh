# Sourced by scripts/run.sh and the real-window tests: a virtual X display with a window manager.
# start_virtual_display [OPENBOX_CONFIG] sets DISPLAY; stop_virtual_display ends both and removes
# their files.

start_virtual_display() {
  local wm_options=(--sm-disable)
  [ -n "${1:-}" ] && wm_options+=(--config-file "$1")
  zv_display_dir=$(mktemp -d /tmp/zelvastack-display.XXXXXX)
  # -displayfd picks a free display number and writes it once the server accepts connections.
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$zv_display_dir/number" \
    >"$zv_display_dir/xvfb.log" 2>&1 &
  zv_xvfb_pid=$!
  local tries=0
  until [ -s "$zv_display_dir/number" ]; do
    if ! kill -0 "$zv_xvfb_pid" 2>/dev/null || ((++tries > 100)); then
      echo "virtual display: Xvfb did not start" >&2
      cat "$zv_display_dir/xvfb.log" >&2
      return 1
    fi
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$zv_display_dir/number")"
  unset WAYLAND_DISPLAY

  openbox "${wm_options[@]}" >"$zv_display_dir/openbox.log" 2>&1 &
  zv_wm_pid=$!
  tries=0
  until wmctrl -m >/dev/null 2>&1; do
    if ! kill -0 "$zv_wm_pid" 2>/dev/null || ((++tries > 100)); then
      echo "virtual display: openbox did not start" >&2
      cat "$zv_display_dir/openbox.log" >&2
      return 1
    fi
    sleep 0.1
  done
}

stop_virtual_display() {
  local pid
  for pid in ${zv_wm_pid:-} ${zv_xvfb_pid:-}; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  zv_wm_pid="" zv_xvfb_pid=""
  [ -n "${zv_display_dir:-}" ] && rm -rf "$zv_display_dir"
  zv_display_dir=""
}

# The visible top-level window of process $1, waited for up to $2 seconds.
wait_for_window_of() {
  local pid=$1 seconds=$2 window
  local deadline=$((SECONDS + seconds))
  while ((SECONDS < deadline)); do
    kill -0 "$pid" 2>/dev/null || return 1
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
    if [ -n "$window" ]; then
      echo "$window"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

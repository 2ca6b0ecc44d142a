# Sourced by wayland_test.sh: the session of scripts/virtual-display.sh, and a headless weston whose
# window probe (weston/) tells what weston knows of the app's window, with screenshots of that window.
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/virtual-display.sh"

# start_wayland_display PROBE [SCALE [seat]]: a headless weston, its desktop shell the only window
# manager, its output 1600 x 1000 logical pixels at SCALE (1), loading PROBE, the window probe of
# host/tests/window/weston. weston 10's headless backend has no seat (no keyboard, no pointer);
# with "seat" weston runs instead through its X11 backend on a virtual X display, which gives it
# one. Sets WAYLAND_DISPLAY and XDG_RUNTIME_DIR (GTK needs it) and unsets DISPLAY;
# stop_wayland_display ends it and removes its files.
start_wayland_display() {
  local probe scale=${2:-1} backend=headless-backend.so
  probe=$(realpath "$1")
  if [ "${3:-}" = seat ]; then
    start_virtual_display || return 1
    backend=x11-backend.so
  fi
  zv_wayland_dir=$(mktemp -d /tmp/zelvastack-wayland.XXXXXX)
  # --debug lets weston-screenshooter read the output; without --idle-time=0 the output would fade
  # to black after five minutes.
  XDG_RUNTIME_DIR=$zv_wayland_dir ZV_PROBE_DIR=$zv_wayland_dir weston --backend="$backend" --use-pixman \
    --width=1600 --height=1000 --scale="$scale" --socket=wayland-0 --no-config --idle-time=0 --debug \
    --modules="$probe" >"$zv_wayland_dir/weston.log" 2>&1 &
  zv_weston_pid=$!
  wait_for_start weston "$zv_weston_pid" "$zv_wayland_dir/weston.log" test -S "$zv_wayland_dir/wayland-0" || return 1
  export XDG_RUNTIME_DIR=$zv_wayland_dir WAYLAND_DISPLAY=wayland-0
  unset DISPLAY
}

stop_wayland_display() {
  stop_process "${zv_weston_pid:-}"
  zv_weston_pid=""
  [ -n "${zv_wayland_dir:-}" ] && rm -rf "$zv_wayland_dir"
  zv_wayland_dir=""
}

# probe_windows COMMAND...: has weston's window probe carry out COMMAND ("report", "resize W H" or
# "close") and prints what weston then knows of each window: one line of tab-separated NAME=VALUE
# fields (pid, app_id, title, position, geometry as x,y,width,height, scale).
probe_windows() {
  local tries=0
  rm -f "$zv_wayland_dir/report"
  echo "$*" >"$zv_wayland_dir/command"
  kill -USR1 "$zv_weston_pid"
  until [ -f "$zv_wayland_dir/report" ]; do
    ((++tries > 100)) && return 1
    sleep 0.05
  done
  cat "$zv_wayland_dir/report"
}

# window_field NAME LINE: the value of field NAME in a line of probe_windows.
window_field() {
  tr '\t' '\n' <<<"$2" | sed -n "s/^$1=//p"
}

# The probe's line for the window of process $1, waited for up to $2 seconds.
wait_for_wayland_window_of() {
  local pid=$1 deadline=$((SECONDS + $2)) line
  while ((SECONDS < deadline)); do
    kill -0 "$pid" 2>/dev/null || return 1
    line=$(probe_windows report | grep -P "^pid=$pid\t" | head -n1 || true)
    if [ -n "$line" ]; then
      echo "$line"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# wayland_window_shot LINE OUT: a screenshot of the window that probe line LINE describes (its
# geometry, title bar included, in device pixels) into OUT, through weston's screenshooter.
wayland_window_shot() {
  local scale x y gx gy gw gh dir status=0
  scale=$(window_field scale "$1")
  IFS=, read -r x y <<<"$(window_field position "$1")"
  IFS=, read -r gx gy gw gh <<<"$(window_field geometry "$1")"
  dir=$(mktemp -d "$zv_wayland_dir/shot.XXXXXX")
  (cd "$dir" && weston-screenshooter >/dev/null 2>&1) &&
    convert "$dir"/*.png -crop "$((gw * scale))x$((gh * scale))+$(((x + gx) * scale))+$(((y + gy) * scale))" +repage "$2" ||
    status=1
  rm -rf "$dir"
  return "$status"
}

# Screenshots the window of process $1 into $3 until it shows the interface, for up to $2 seconds.
wait_for_wayland_interface() {
  local pid=$1 deadline=$((SECONDS + $2)) shot=$3 line
  while ((SECONDS < deadline)); do
    kill -0 "$pid" 2>/dev/null || return 1
    line=$(probe_windows report | grep -P "^pid=$pid\t" | head -n1 || true)
    [ -n "$line" ] && wayland_window_shot "$line" "$shot" && shows_interface "$shot" && return 0
    sleep 0.2
  done
  return 1
}

# Sourced by scripts/run.sh, scripts/idle-cpu.sh and the real-window tests: a virtual X display with
# a window manager, a headless Wayland compositor, the app's process and its end, and screenshots
# of a window on either.
# start_virtual_display [OPENBOX_CONFIG [SCREEN]] sets DISPLAY, on a screen of SCREEN (1920x1080)
# pixels; stop_virtual_display ends both and removes their files.

# begin_session NAME: the preamble of a script that runs the app on a virtual display. Sets $log
# (for the app's output) and $shot (a PNG), both temporary, and $app_pid, empty until the script
# starts the app. On exit the app and the display end, and those files go with every path the
# script adds to zv_scratch.
begin_session() {
  log=$(mktemp "/tmp/zelvastack-$1.XXXXXX")
  shot=$(mktemp "/tmp/zelvastack-$1.XXXXXX.png")
  app_pid=""
  zv_scratch=("$log" "$shot")
  trap end_session EXIT
}

# fail MESSAGE: ends a test's check with MESSAGE, labelled with $fail_label when the script sets it,
# and the app's output so far.
fail() {
  echo "FAIL${fail_label:+ ($fail_label)}: $*" >&2
  [ -s "$log" ] && { echo "--- app output" >&2; cat "$log" >&2; }
  exit 1
}

end_session() {
  stop_process "$app_pid"
  stop_wayland_display
  stop_virtual_display
  rm -rf "${zv_scratch[@]}"
}

start_virtual_display() {
  local wm_options=(--sm-disable) screen=${2:-1920x1080}
  [ -n "${1:-}" ] && wm_options+=(--config-file "$1")
  zv_display_dir=$(mktemp -d /tmp/zelvastack-display.XXXXXX)
  # -displayfd picks a free display number and writes it once the server accepts connections. -r
  # turns key autorepeat off: a loaded machine can hold a sent key down past the repeat delay.
  Xvfb -displayfd 3 -r -screen 0 "${screen}x24" -nolisten tcp 3>"$zv_display_dir/number" \
    >"$zv_display_dir/xvfb.log" 2>&1 &
  zv_xvfb_pid=$!
  wait_for_start Xvfb "$zv_xvfb_pid" "$zv_display_dir/xvfb.log" test -s "$zv_display_dir/number" || return 1
  export DISPLAY=":$(head -n1 "$zv_display_dir/number")"
  unset WAYLAND_DISPLAY

  openbox "${wm_options[@]}" >"$zv_display_dir/openbox.log" 2>&1 &
  zv_wm_pid=$!
  wait_for_start openbox "$zv_wm_pid" "$zv_display_dir/openbox.log" wmctrl -m || return 1
}

# wait_for_start NAME PID LOG COMMAND...: polls COMMAND for up to 10 s while PID lives; on failure
# shows LOG.
wait_for_start() {
  local name=$1 pid=$2 log=$3 tries=0
  shift 3
  until "$@" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null || ((++tries > 100)); then
      echo "virtual display: $name did not start" >&2
      cat "$log" >&2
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

# Ends process $1 if it still runs, and reaps it.
stop_process() {
  if [ -n "${1:-}" ] && kill -0 "$1" 2>/dev/null; then
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
  fi
}

# wait_for_app_exit SECONDS: waits up to SECONDS for the app ($app_pid) to end. Then sets
# $app_status to its exit status and empties $app_pid; fails if it still runs.
wait_for_app_exit() {
  local deadline=$((SECONDS + $1))
  while kill -0 "$app_pid" 2>/dev/null; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
  app_status=0
  wait "$app_pid" || app_status=$?
  app_pid=""
}

# The process $1 and all its descendants (WebKit's web and network processes), one pid a line.
process_tree() {
  ps -e -o pid=,ppid= | awk -v root="$1" '
    {parent[$1]=$2}
    END {for (p in parent) for (q = p; q != "" && q != 0 && q != 1; q = parent[q]) if (q == root) {print p; break}}'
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

# Whether screenshot $1 shows the interface: mostly its dark background #0a0a0a (the web view
# starts white) with something drawn on it (a page that painted only its background has one colour).
shows_interface() {
  local share colours
  share=$(convert "$1" -alpha off -fill black +opaque '#0a0a0a' -fill white -opaque '#0a0a0a' -format '%[fx:mean]' info:)
  colours=$(convert "$1" -format '%k' info:)
  awk -v share="$share" -v colours="$colours" 'BEGIN {exit !(share > 0.2 && colours >= 3)}'
}

# Screenshots window $1 of process $2 into $4 until it shows the interface, for up to $3 seconds.
wait_for_interface() {
  local window=$1 pid=$2 seconds=$3 shot=$4
  local deadline=$((SECONDS + seconds))
  while ((SECONDS < deadline)); do
    kill -0 "$pid" 2>/dev/null || return 1
    import -window "$window" "$shot" 2>/dev/null && shows_interface "$shot" && return 0
    sleep 0.1
  done
  return 1
}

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

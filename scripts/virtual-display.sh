# Sourced by scripts/run.sh, the measuring scripts (scripts/bench/) and the real-window tests: a
# virtual X display with a window manager, the app's process and its end, and screenshots of its
# window. The headless Wayland compositor lives beside its one test (host/tests/window/).
# start_virtual_display [OPENBOX_CONFIG [SCREEN]] sets DISPLAY, on a screen of SCREEN (1920x1080)
# pixels; stop_virtual_display ends both and removes their files.

# begin_session NAME: the preamble of a script that runs the app on a virtual display. Sets $log
# (for the app's output) and $shot (a PNG), both temporary, and $app_pid, empty until the script
# starts the app. On exit the app, every process the script adds to zv_processes and the displays
# end, and those files go with every path the script adds to zv_scratch.
begin_session() {
  log=$(mktemp "/tmp/zelvastack-$1.XXXXXX")
  shot=$(mktemp "/tmp/zelvastack-$1.XXXXXX.png")
  app_pid=""
  zv_processes=()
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
  local pid
  stop_process "$app_pid"
  for pid in "${zv_processes[@]}"; do stop_process "$pid"; done
  if declare -F stop_wayland_display >/dev/null; then stop_wayland_display; fi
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

#!/usr/bin/env bash
# One behaviour of the real main window, under Xvfb and openbox: window_test.sh CHECK APP [AUTOMATION_APP]
# CHECK is one of: title inner_size centred minimum_size focus_and_icon interface close scale2
# (scale2 runs the app at GDK_SCALE=2 and reads the page through the test-only AUTOMATION_APP).
set -euo pipefail
check=$1
app=$2
automation_app=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../scripts/virtual-display.sh"

begin_session window-test

fail_label="$check"

screen=1920x1080 scale=1
[ "$check" = scale2 ] && screen=3200x2000 scale=2
start_virtual_display "$here/openbox-rc.xml" "$screen"
# $log holds what the app writes to standard error.
out=$(mktemp /tmp/zelvastack-window-test.XXXXXX)
zv_scratch+=("$out")
GDK_SCALE=$scale NO_AT_BRIDGE=1 "$app" >"$out" 2>"$log" &
app_pid=$!
window=$(wait_for_window_of "$app_pid" 60) || fail "no window appeared"

# Width, height, x and y of the window's inner area on the screen.
inner_geometry() {
  xwininfo -id "$window" | awk '
    /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF}
    END {print w, h, x, y}'
}

# Asks the window manager for a new inner size and waits until the window has settled.
request_size() {
  local before
  before=$(inner_geometry)
  xdotool windowsize "$window" "$1" "$2"
  for _ in $(seq 50); do
    sleep 0.1
    [ "$(inner_geometry)" != "$before" ] && break
  done
  sleep 0.3
}

case "$check" in
  title)
    title=$(xdotool getwindowname "$window")
    [ "$title" = "ZelvaStack | Orvanta" ] || fail "title is '$title'"
    ;;

  inner_size)
    read -r w h _ _ < <(inner_geometry)
    [ "$w" -eq 1280 ] && [ "$h" -eq 800 ] || fail "inner size is ${w}x${h}"
    ;;

  centred)
    read -r w h x y < <(inner_geometry)
    read -r screen_w screen_h < <(xwininfo -root | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h}')
    # The window manager's frame shifts the inner area by at most its own extents.
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
    dx=$(( (x + w / 2) - screen_w / 2 )); dx=${dx#-}
    dy=$(( (y + h / 2) - screen_h / 2 )); dy=${dy#-}
    limit_x=$(( (left > right ? left : right) + 1 ))
    limit_y=$(( top + bottom + 1 ))
    [ "$dx" -le "$limit_x" ] && [ "$dy" -le "$limit_y" ] ||
      fail "inner area ${w}x${h} at ${x},${y} is not centred on ${screen_w}x${screen_h} (frame $left $right $top $bottom)"
    ;;

  minimum_size)
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    grep -q "program specified minimum size: 900 by 600" <<<"$hints" || fail "size hints: $hints"
    ! grep -q "maximum size" <<<"$hints" || fail "a maximum size is set: $hints"
    request_size 500 400
    read -r w h _ _ < <(inner_geometry)
    [ "$w" -ge 900 ] && [ "$h" -ge 600 ] || fail "shrank to ${w}x${h}"
    [ "$w" -lt 1280 ] || [ "$h" -lt 800 ] || fail "the window manager ignored the resize (${w}x${h})"
    request_size 1700 1000
    read -r w h _ _ < <(inner_geometry)
    [ "$w" -eq 1700 ] && [ "$h" -eq 1000 ] || fail "cannot grow to 1700x1000 (got ${w}x${h})"
    ;;

  focus_and_icon)
    active=""
    for _ in $(seq 50); do
      active=$(xdotool getactivewindow 2>/dev/null || true)
      [ "$active" = "$window" ] && break
      sleep 0.1
    done
    [ "$active" = "$window" ] || fail "the active window is '$active', not $window"
    xprop -id "$window" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "no 32x32 window icon"
    ;;

  interface)
    wait_for_interface "$window" "$app_pid" 60 "$shot" ||
      fail "the web view did not show the interface within 60 s"
    # A painted window (no GPU, not told to composite) has no use for GTK's GL, whose probe at start
    # loads GLX and the software rasteriser.
    if [ "${ZELVASTACK_COMPOSITING:-}" != on ] && ! compgen -G "/dev/dri/renderD*" >/dev/null &&
      grep -q libGLX_mesa "/proc/$app_pid/maps"; then
      fail "GTK opened GL for a painted window"
    fi
    [ ! -s "$log" ] || fail "a plain start wrote to standard error"
    ;;

  scale2)
    # X11 counts device pixels: the 1280 x 800 logical content at scale 2.
    read -r w h _ _ < <(inner_geometry)
    [ "$w" -eq 2560 ] && [ "$h" -eq 1600 ] || fail "inner size is ${w}x${h} device pixels"
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    grep -q "program specified minimum size: 1800 by 1200" <<<"$hints" || fail "size hints: $hints"
    wait_for_interface "$window" "$app_pid" 60 "$shot" || fail "the web view did not show the interface within 60 s"
    wmctrl -i -c "$window"
    wait_for_app_exit 20 || fail "still running 20 s after the close request"
    metrics=$(GDK_SCALE=2 NO_AT_BRIDGE=1 "$here/page_metrics.sh" "$automation_app") || fail "cannot read the page"
    [ "$metrics" = "2 1280 800 /logo-z-64.jpg" ] ||
      fail "the page measures devicePixelRatio, width and height, and shows the logo, as $metrics"
    echo "page: devicePixelRatio, innerWidth, innerHeight, logo = $metrics; window ${w}x${h} device pixels"
    ;;

  close)
    wmctrl -i -c "$window"
    wait_for_app_exit 20 || fail "still running 20 s after the close request"
    [ "$app_status" -eq 0 ] || fail "ended with status $app_status"
    ;;

  *)
    fail "unknown check"
    ;;
esac
echo "ok ($check)"

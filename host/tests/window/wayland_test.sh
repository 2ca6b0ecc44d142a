#!/usr/bin/env bash
# One behaviour of the real main window on Wayland, under a headless weston with only its desktop
# shell: wayland_test.sh CHECK APP PROBE APP_ID [AUTOMATION_APP]
# CHECK is one of: identity size interface close seat scale2 title (scale2 reads the page, and title
# changes the page's title, through the test-only AUTOMATION_APP).
set -euo pipefail
check=$1
app=$2
probe=$3
app_id=$4
automation_app=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wayland-display.sh"

begin_session wayland-test

fail_label="wayland $check"

# What GTK and WebKit's web process print when the compositor offers no keyboard and no pointer.
seatless='Gdk-CRITICAL \*\*: [0-9:.]+: gdk_(seat_get_keyboard|seat_get_pointer|device_get_position_double): assertion .GDK_IS_(SEAT \(seat\)|DEVICE \(device\)). failed$'

case "$check" in
  seat) start_wayland_display "$probe" 1 seat ;;
  scale2) start_wayland_display "$probe" 2 ;;
  *) start_wayland_display "$probe" ;;
esac
# The page's title changes under the interface's WebDriver flow, which reads the window's title from
# weston's window probe.
if [ "$check" = title ]; then
  (cd "$here/../../../ui" && ZV_BUILD_DIR=$(dirname "$automation_app") ZV_PROBE_DIR=$zv_wayland_dir \
    ZV_WESTON_PID=$zv_weston_pid NO_AT_BRIDGE=1 npx vitest run --project webdriver webdriver/title.wd.ts >"$log" 2>&1) ||
    fail "the window's title did not follow the page's"
  echo "ok (wayland title)"
  exit 0
fi

# $log holds what the app writes to standard error.
out=$(mktemp /tmp/zelvastack-wayland-test.XXXXXX)
zv_scratch+=("$out")
NO_AT_BRIDGE=1 "$app" >"$out" 2>"$log" &
app_pid=$!
window=$(wait_for_wayland_window_of "$app_pid" 60) || fail "no window appeared"
field() { window_field "$1" "$window"; }

# The probe's line for the app's window now.
current_window() { probe_windows report | grep -P "^pid=$app_pid\t" || true; }

# Asks weston for a new window size and waits until the window has settled.
request_size() {
  local before
  before=$(field geometry)
  probe_windows resize "$1" "$2" >/dev/null
  for _ in $(seq 50); do
    sleep 0.1
    window=$(current_window)
    [ "$(field geometry)" != "$before" ] && break
  done
  sleep 0.3
  window=$(current_window)
}

# Width and height of the window geometry.
size() { IFS=, read -r _ _ w h <<<"$(field geometry)"; echo "$w $h"; }

case "$check" in
  identity)
    [ "$(field app_id)" = "$app_id" ] || fail "app_id is '$(field app_id)', not the desktop entry's $app_id"
    [ "$(field title)" = "ZelvaStack | Orvanta" ] || fail "title is '$(field title)'"
    ;;

  size)
    # The window geometry holds the title bar GTK draws on Wayland: its height is what the window
    # has beyond the content, the same at every size.
    read -r w h < <(size)
    [ "$w" -eq 1280 ] && [ "$h" -ge 800 ] || fail "the window is ${w}x${h}, not 1280 wide and 800 high with a title bar"
    title_bar=$((h - 800))
    request_size 500 400
    read -r w h < <(size)
    [ "$w" -eq 900 ] && [ "$h" -eq $((600 + title_bar)) ] ||
      fail "asked for 500x400, the window is ${w}x${h}: its content is not the 900x600 minimum"
    request_size 1700 1000
    read -r w h < <(size)
    [ "$w" -eq 1700 ] && [ "$h" -eq 1000 ] || fail "cannot grow to 1700x1000 (got ${w}x${h})"
    echo "window: 1280x$((800 + title_bar)) with a ${title_bar}-pixel title bar; at least 900x$((600 + title_bar))"
    ;;

  interface | seat)
    wait_for_wayland_interface "$app_pid" 60 "$shot" || fail "the web view did not show the interface within 60 s"
    errors=$(grep -a . "$log" || true)
    if [ "$check" = seat ]; then
      [ -z "$errors" ] || fail "a plain start with a seat wrote to standard error"
    else
      others=$(grep -avE "$seatless" <<<"$errors" || true)
      [ -z "$others" ] || fail "the app printed more than the seatless compositor's criticals:
$others"
    fi
    echo "app output: $(grep -c . <<<"$errors" || true) lines"
    ;;

  scale2)
    # Logical pixels at scale 2: the content is 1280 x 800, drawn into twice as many device pixels.
    read -r w h < <(size)
    [ "$(field scale)" -eq 2 ] || fail "the window draws at scale $(field scale)"
    [ "$w" -eq 1280 ] || fail "the window is ${w}x${h} logical pixels"
    wait_for_wayland_interface "$app_pid" 60 "$shot" || fail "the web view did not show the interface within 60 s"
    dims=$(identify -format '%wx%h' "$shot")
    [ "$dims" = "2560x$((2 * h))" ] || fail "the window's screenshot is $dims device pixels, not 2560x$((2 * h))"
    probe_windows close >/dev/null
    wait_for_app_exit 20 || fail "still running 20 s after weston asked the window to close"
    metrics=$(NO_AT_BRIDGE=1 "$here/page_metrics.sh" "$automation_app") || fail "cannot read the page"
    [ "$metrics" = "2 1280 800 /logo-z-64.jpg" ] ||
      fail "the page measures devicePixelRatio, width and height, and shows the logo, as $metrics"
    echo "page: devicePixelRatio, innerWidth, innerHeight, logo = $metrics; window $dims device pixels"
    ;;

  close)
    probe_windows close >/dev/null
    wait_for_app_exit 20 || fail "still running 20 s after weston asked the window to close"
    [ "$app_status" -eq 0 ] || fail "ended with status $app_status"
    ;;

  *)
    fail "unknown check"
    ;;
esac
echo "ok (wayland $check): $window"

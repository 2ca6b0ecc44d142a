#!/usr/bin/env bash
# The main window when the web process behind it is killed, under Xvfb and openbox:
# web_process_test.sh APP. A first kill loads the interface again at the screen shown; a second one
# right after shows the host's error page; the window stays throughout and closes with status 0.
set -euo pipefail
app=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../scripts/virtual-display.sh"

begin_session web-process-test
start_virtual_display "$here/openbox-rc.xml"
NO_AT_BRIDGE=1 "$app" >"$log" 2>&1 &
app_pid=$!
window=$(wait_for_window_of "$app_pid" 60) || fail "no window appeared"
wait_for_interface "$window" "$app_pid" 60 "$shot" || fail "the web view did not show the interface within 60 s"

# The web process of the app, by the name the kernel gives it.
web_process() {
  local pid
  for pid in $(process_tree "$app_pid"); do
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = WebKitWebProces ] && echo "$pid"
  done
  return 0
}

# Waits up to $1 seconds for the app's output to hold the line $2.
wait_for_line() {
  local deadline=$((SECONDS + $1))
  until grep -qxF "$2" "$log"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

kill_web_process() {
  local pid
  pid=$(web_process)
  [ -n "$pid" ] || fail "no web process runs"
  kill -9 $pid
}

# The third link from the top of the page is Pallets, in the column.
sleep 1
xdotool windowactivate --sync "$window" key --delay 100 Tab Tab Tab Return
sleep 1

kill_web_process
wait_for_line 10 "zelvastack: the interface's web process crashed; loading the interface again at zelvastack://localhost/pallets" ||
  fail "no restart at the screen shown"
kill -0 "$app_pid" 2>/dev/null || fail "the app ended with the web process"
rm -f "$shot"
wait_for_interface "$window" "$app_pid" 60 "$shot" || fail "the interface did not come back within 60 s"
[ "$(xdotool search --onlyvisible --pid "$app_pid" | head -n1)" = "$window" ] || fail "the window did not stay"

# Killed again at once: the host's own page, dark text on white, and no third start.
kill_web_process
wait_for_line 10 "zelvastack: the interface's web process crashed again right after a restart; showing an error page" ||
  fail "no error page after a second end"
deadline=$((SECONDS + 30))
until import -window "$window" "$shot" 2>/dev/null &&
  awk -v light="$(convert "$shot" -colorspace Gray -format '%[fx:mean]' info:)" \
    -v colours="$(convert "$shot" -format '%k' info:)" 'BEGIN {exit !(light > 0.9 && colours >= 2)}'; do
  ((SECONDS < deadline)) || fail "the window does not show the error page"
  sleep 0.2
done
kill -0 "$app_pid" 2>/dev/null || fail "the app ended"

wmctrl -i -c "$window"
wait_for_app_exit 20 || fail "still running 20 s after the close request"
[ "$app_status" -eq 0 ] || fail "ended with status $app_status"
echo "ok (web process killed twice: restarted, then the error page; closed with status 0)"

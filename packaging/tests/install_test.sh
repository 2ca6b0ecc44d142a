#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the layout and the desktop metadata with the
# desktop's own validators, then starts the installed executable under Xvfb until the interface
# paints and closes it: install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$(cd "$1" && pwd)
app_id=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/virtual-display.sh"

begin_session install
prefix=$(mktemp -d /tmp/zelvastack-install.XXXXXX)
zv_scratch+=("$prefix")

cmake --install "$build" --prefix "$prefix" >/dev/null

# Exactly these files: no development tool, test, benchmark or library headers.
expected="bin/zelvastack
share/applications/$app_id.desktop
share/doc/zelvastack/changelog.gz
share/doc/zelvastack/copyright
share/icons/hicolor/128x128/apps/$app_id.png
share/icons/hicolor/256x256/apps/$app_id.png
share/icons/hicolor/32x32/apps/$app_id.png
share/man/man1/zelvastack.1.gz
share/metainfo/$app_id.metainfo.xml"
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$actual") || true)"
echo "installed:"
sed 's/^/  /' <<<"$actual"

for size in 32 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  dims=$(identify -format '%wx%h' "$icon")
  [ "$dims" = "${size}x${size}" ] || fail "$icon is $dims"
done

desktop="$prefix/share/applications/$app_id.desktop"
echo "desktop-file-validate:"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
echo "  (no findings)"
echo "appstreamcli validate --no-net:"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" | sed 's/^/  /' ||
  fail "appstreamcli rejects the metadata"
echo

app="$prefix/bin/zelvastack"
# No automation code ships: no symbol of it (the symbol table must be there to tell) and no import of
# WebKit's automation switch.
symbols=$(nm -C "$app"; nm -D "$app")
grep -q ' zv::run(' <<<"$symbols" || fail "the installed executable has no symbol table to check"
automation=$(grep -i automation <<<"$symbols" || true)
[ -z "$automation" ] || fail "the installed executable carries automation code:
$automation"
! grep -qaF "$build" "$app" || fail "the installed executable names the build folder $build"
! readelf -d "$app" | grep -qE 'RPATH|RUNPATH' || fail "the installed executable keeps a run path"
! ldd "$app" | grep -E "not found|$build" || fail "the installed executable does not resolve its libraries"

# Start it from elsewhere, as a launcher would, with the build folder out of reach of the path.
start_virtual_display
(cd / && NO_AT_BRIDGE=1 PATH="$prefix/bin:/usr/bin:/bin" exec zelvastack) >"$log" 2>&1 &
app_pid=$!
window=$(wait_for_window_of "$app_pid" 60) || fail "the installed app opened no window"

wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"$/\2/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$wm_class" ] && [ "$wm_class" = "$startup_class" ] ||
  fail "the window's class is '$wm_class' but the desktop entry says '$startup_class'"
echo "window: $(xprop -id "$window" WM_CLASS)"

wait_for_interface "$window" "$app_pid" 60 "$shot" || fail "the interface did not paint within 60 s"
wmctrl -i -c "$window"
wait_for_app_exit 20 || fail "still running 20 s after the close request"
[ "$app_status" -eq 0 ] || fail "the installed app ended with status $app_status"
echo "ok: the installed app painted its interface and ended with status 0"

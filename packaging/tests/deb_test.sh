#!/usr/bin/env bash
# Builds the Debian package with CPack, reads its control data and contents, and runs lintian
# (errors fail, warnings are shown): deb_test.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$(cd "$1" && pwd)
app_id=$2
version=$3
out=$(mktemp -d /tmp/zelvastack-deb.XXXXXX)
trap 'rm -rf "$out"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$out" -maxdepth 1 -name 'zelvastack_*.deb')
[ "$(wc -l <<<"$deb")" -eq 1 ] && [ -f "$deb" ] || fail "expected one zelvastack_*.deb, found: $deb"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = zelvastack ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[[ "$(field Maintainer)" == "Tolvane <"*".example>" ]] || fail "Maintainer is '$(field Maintainer)'"
depends=$(field Depends)
for lib in libgtk-3-0 libwebkit2gtk-4.1-0 libbrotli1 libc6 libstdc++6; do
  tr ',' '\n' <<<"$depends" | awk '{print $1}' | grep -qxF "$lib" || fail "Depends lacks $lib: $depends"
done
dpkg-deb --info "$deb"

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for path in ./usr/bin/zelvastack ./usr/share/applications/$app_id.desktop \
  ./usr/share/metainfo/$app_id.metainfo.xml ./usr/share/doc/zelvastack/copyright ./usr/share/man/man1/zelvastack.1.gz \
  ./usr/share/icons/hicolor/{32x32,128x128,256x256}/apps/$app_id.png; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
! grep -E 'serve|embed_documents|zv_|gtest|benchmark|/include/' <<<"$contents" ||
  fail "the package carries development files"
dpkg-deb --contents "$deb" | grep -v '/$'

status=0
lintian --display-info --fail-on error --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1 || status=$?
echo "lintian:"
if [ -s "$out/lintian.log" ]; then sed 's/^/  /' "$out/lintian.log"; else echo "  (no findings)"; fi
! grep -q '^E:' "$out/lintian.log" && [ "$status" -eq 0 ] || fail "lintian reports errors (status $status)"
echo "ok: the package is complete and lintian reports no error"

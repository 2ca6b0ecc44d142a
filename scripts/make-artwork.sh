#!/usr/bin/env bash
# Draws our artwork: a black Z on the brand yellow. Run by hand when the artwork changes; its
# outputs are committed (assets/public/logo-z.jpg, assets/icons/*, assets/window-icon.rgba).
set -euo pipefail
cd "$(dirname "$0")/../assets"
mkdir -p icons

z_polygon() { # width height -> the Z as an ImageMagick polygon
  awk -v w="$1" -v h="$2" 'BEGIN {
    n = split("0.2 0.2 0.8 0.2 0.8 0.34 0.42 0.66 0.8 0.66 0.8 0.8 0.2 0.8 0.2 0.66 0.58 0.34 0.2 0.34", p, " ");
    out = "polygon";
    for (i = 1; i <= n; i += 2) out = out sprintf(" %d,%d", p[i] * w, p[i + 1] * h);
    print out }'
}
draw() { # width height output [options]
  local w=$1 h=$2 out=$3; shift 3
  convert -size "${w}x${h}" xc:'#f1c40f' -fill black -draw "$(z_polygon "$w" "$h")" "$@" "$out"
}

draw 3630 3451 public/logo-z.jpg -type TrueColor -interlace none -quality 92 -strip
draw 32 32 icons/32x32.png -depth 8 -define png:color-type=6
draw 128 128 icons/128x128.png -depth 8 -define png:color-type=6
draw 256 256 icons/128x128@2x.png -depth 8 -define png:color-type=6
convert icons/32x32.png icons/128x128.png icons/128x128@2x.png icons/icon.ico
convert icons/32x32.png -depth 8 rgba:window-icon.rgba

# icns: the magic, the total length, then (type, length, PNG) entries: ic07 128 px, ic08 256 px.
python3 - <<'PY'
import struct
entries = b""
for kind, path in ((b"ic07", "icons/128x128.png"), (b"ic08", "icons/128x128@2x.png")):
    data = open(path, "rb").read()
    entries += kind + struct.pack(">I", len(data) + 8) + data
open("icons/icon.icns", "wb").write(b"icns" + struct.pack(">I", len(entries) + 8) + entries)
PY

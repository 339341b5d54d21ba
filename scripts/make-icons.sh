#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Renders the application icon's PNG sizes from resources/org.conjugaison.Conjugaison.svg: the
# desktop's and the browser's, and the browser's maskable one, whose picture lies inside the
# circle a phone's home screen may cut it to, on a background to the edges.
# Needs rsvg-convert (apt-get install librsvg2-bin). Rewrites resources/icon-*.png.
set -euo pipefail
dir="$(cd "$(dirname "$0")/.." && pwd)/resources"
svg="$dir/org.conjugaison.Conjugaison.svg"
for size in 48 192 256 512; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$dir/icon-$size.png"
    echo "wrote $dir/icon-$size.png"
done
maskable="$(mktemp --suffix=.svg)"
trap 'rm -f "$maskable"' EXIT
sed -e 's|^<svg \(.*\) width="256" height="256" viewBox="0 0 256 256">$|<svg \1 width="512" height="512" viewBox="0 0 512 512"><rect width="512" height="512" fill="#eef2f9"/><svg x="77" y="77" width="358" height="358" viewBox="0 0 256 256">|' \
    -e 's|^</svg>$|</svg></svg>|' "$svg" >"$maskable"
grep -q '<rect width="512"' "$maskable"
rsvg-convert -w 512 -h 512 "$maskable" -o "$dir/icon-maskable-512.png"
echo "wrote $dir/icon-maskable-512.png"

#!/usr/bin/env bash
# Draws resources/background.jpg: a page of a French school exercise book (Seyès ruling: a main
# line every 8 mm with three fine lines between, vertical lines every 8 mm, a red margin), on a
# warm paper tone. Every colour is light, so the blue verdict text reads well anywhere on it.
# Needs ImageMagick (apt-get install imagemagick). Run from anywhere; rewrites the picture.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/resources/background.jpg"
width=820
height=616
step=30          # 8 mm at 96 dpi, rounded
margin=92

draw=()
for ((i = 1; i * step < height * 4; i++)); do
    y=$(printf '%d.%02d' $((i * step / 4)) $((i * step % 4 * 25)))
    if ((i % 4 == 0)); then
        draw+=(-stroke '#a3bde3' -strokewidth 1.2 -draw "line 0,$y $width,$y")
    else
        draw+=(-stroke '#dde6f3' -strokewidth 0.7 -draw "line 0,$y $width,$y")
    fi
done
for ((x = margin + step; x < width; x += step)); do
    draw+=(-stroke '#c9d7ee' -strokewidth 0.8 -draw "line $x,0 $x,$height")
done
draw+=(-stroke '#ec9aa8' -strokewidth 1.6 -draw "line $margin,0 $margin,$height")

convert -size "${width}x${height}" gradient:'#fdf9ee'-'#f1f3f8' \
    -fill none "${draw[@]}" \
    -attenuate 0.25 +noise Uniform -blur 0x0.4 \
    -strip -sampling-factor 4:2:0 -quality 88 "$out"
echo "wrote $out"

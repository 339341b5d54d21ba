#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Draws the background picture: a page of a French school exercise book (Seyès ruling: a main line
# every 8 mm with three fine lines between, vertical lines every 8 mm, a red margin) on a warm paper
# tone. Every colour is light, so the blue verdict text reads well anywhere on it.
# Writes resources/background.jpg (820 x 616) and resources/background@2x.jpg, the same page at
# twice the resolution for high-DPI screens. Needs ImageMagick (apt-get install imagemagick).
set -euo pipefail
dir="$(cd "$(dirname "$0")/.." && pwd)/resources"

render() { # scale, output file
    local s=$1 out=$2
    local width=$((820 * s)) height=$((616 * s))
    local step=$((30 * s)) # 8 mm at 96 dpi, rounded
    local margin=$((92 * s))
    local draw=()
    for ((i = 1; i * step < height * 4; i++)); do
        local y
        y=$(printf '%d.%02d' $((i * step / 4)) $((i * step % 4 * 25)))
        if ((i % 4 == 0)); then
            draw+=(-stroke '#a3bde3' -strokewidth "$(echo "1.2 * $s" | bc)" -draw "line 0,$y $width,$y")
        else
            draw+=(-stroke '#dde6f3' -strokewidth "$(echo "0.7 * $s" | bc)" -draw "line 0,$y $width,$y")
        fi
    done
    for ((x = margin + step; x < width; x += step)); do
        draw+=(-stroke '#c9d7ee' -strokewidth "$(echo "0.8 * $s" | bc)" -draw "line $x,0 $x,$height")
    done
    draw+=(-stroke '#ec9aa8' -strokewidth "$(echo "1.6 * $s" | bc)" -draw "line $margin,0 $margin,$height")

    convert -size "${width}x${height}" gradient:'#fdf9ee'-'#f1f3f8' \
        -fill none "${draw[@]}" \
        -attenuate 0.25 +noise Uniform -blur "0x$(echo "0.4 * $s" | bc)" \
        -strip -sampling-factor 4:2:0 -quality 88 "$out"
    echo "wrote $out"
}

render 1 "$dir/background.jpg"
render 2 "$dir/background@2x.jpg"

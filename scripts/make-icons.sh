#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Renders the application icon's PNG sizes from resources/org.conjugaison.Conjugaison.svg.
# Needs rsvg-convert (apt-get install librsvg2-bin). Rewrites resources/icon-*.png.
set -euo pipefail
dir="$(cd "$(dirname "$0")/.." && pwd)/resources"
for size in 48 256; do
    rsvg-convert -w "$size" -h "$size" "$dir/org.conjugaison.Conjugaison.svg" -o "$dir/icon-$size.png"
    echo "wrote $dir/icon-$size.png"
done

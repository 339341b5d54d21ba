#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the build into a temporary prefix and checks that every file lands under the one id,
# and that the launcher starts the installed executable with no arguments.
#   tests/install/staged_install.sh BUILD APP-ID
set -eu
build="$1" id="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/conjugaison share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
    share/icons/hicolor/256x256/apps/$id.png; do
    [ -f "$prefix/$f" ] || { echo "FAIL: $f was not installed"; exit 1; }
done
[ -x "$prefix/bin/conjugaison" ] || { echo "FAIL: the executable is not executable"; exit 1; }
if readelf -d "$prefix/bin/conjugaison" | grep -Eq 'R(UN)?PATH'; then
    echo "FAIL: the installed executable carries a library search path:"
    readelf -d "$prefix/bin/conjugaison" | grep -E 'R(UN)?PATH'
    exit 1
fi
exec_line=$(grep '^Exec=' "$prefix/share/applications/$id.desktop")
[ "$exec_line" = "Exec=conjugaison" ] || { echo "FAIL: $exec_line"; exit 1; }
for size in 48 256; do
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r w h < <(od -An -tu1 -j16 -N8 "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w $h" = "$size $size" ] || { echo "FAIL: the ${size} px icon is $w x $h"; exit 1; }
done
echo "PASS: staged install into $prefix"

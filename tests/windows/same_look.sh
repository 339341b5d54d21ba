#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows program looks like the Linux one. Both are walked the same way on the X server in
# $DISPLAY (the Windows one under wine, in $WINEPREFIX): the main window, the answer dialog with a
# line typed, every tense window with a verdict printed on it, About and Help. Each Windows window
# is then compared with its Linux twin, region by region (tests/look/compare_look.py), and the
# dialog's words are read off both.
#   same_look.sh LINUX_PROGRAM WINDOWS_PROGRAM XWIN OUTPUT_DIR
# The screenshots stay in OUTPUT_DIR, linux-*.png beside windows-*.png.
# shellcheck source=scripts/lib/session.sh
source "$(dirname "$0")/../../scripts/lib/session.sh"
# shellcheck source=tests/look/walk.sh
source "$(dirname "$0")/../look/walk.sh"
linux_program="$1"
windows_program="$2"
xwin="$3"
out="$4"
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY: scripts/test-windows.sh runs this on its X server"
mkdir -p "$out"

walk "$out" "$xwin" linux env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$linux_program"
walk "$out" "$xwin" windows wine "$windows_program"

failed=0
compare() { python3 "$look_dir/compare_look.py" compare "$out/linux-$1.png" "$out/windows-$1.png" "$2" "$1" || failed=1; }
compare main "$main_client_height"
# The answer dialog is laid out in the desktop's dialog font, whose size differs a little; its
# buttons speak the test session's language, English.
python3 "$look_dir/compare_look.py" dialog "$out/linux-dialog.png" "$out/windows-dialog.png" \
    "the answer dialog" "Conjugue le verbe Aller" "$dialog_line" OK Cancel || failed=1
while read -r title _ _ ch _; do
    [[ "$title" = \#* || -z "$title" ]] && continue
    compare "${title//_/ }" "$ch"
done <"$look_buttons"
# About and Help have no menu bar: the whole window is compared.
compare about "$(identify -format %h "$out/linux-about.png")"
compare help "$(identify -format %h "$out/linux-help.png")"
[ "$failed" = 0 ] || fail "the Windows program does not look like the Linux one (screenshots in $out)"
echo "PASS: every window of the Windows program looks like its Linux twin"

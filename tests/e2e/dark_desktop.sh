#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program keeps its own light look on a dark desktop. It is run on a private X server, first
# with no desktop theme, then under GTK's platform theme with GTK's dark Adwaita (as on a GNOME
# desktop with a dark theme); each time the main window, the présent window with a verdict and the
# answer dialog are taken. Under the dark theme the two windows must look like their plain twins,
# region by region (tests/look/compare_look.py), and the menu bar and the dialog must be light.
#   dark_desktop.sh PROGRAM XWIN
# The screenshots stay in the build folder's dark-desktop/.
source "$(dirname "$0")/../../scripts/lib/session.sh"
source "$(dirname "$0")/../look/walk.sh"
program="$1"
look_xwin="$2"
out="$(dirname "$program")/dark-desktop"
compare="$look_dir/compare_look.py"
rm -rf "$out"
mkdir -p "$out"
start_x

# shots LABEL ENV...: the program under ENV; its main window, the présent window with a wrong
# answer's verdict, and the dialog with a line typed. Closing the présent window ends it.
shots() {
    local label="$1" pid
    shift
    spawn "$label" env "$@" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$program"
    pid=$spawned
    window "$main" >/dev/null
    if [ "$label" = gtk-dark ] && ! grep -q libqgtk3 "/proc/$pid/maps"; then
        fail "GTK's platform theme is not loaded: install qt6-gtk-platformtheme"
    fi
    shot "$main" "$out/$label-main.png"
    click "$main" 112 148 "$main_client_height"
    window present >/dev/null
    click present 228 320 574
    "$look_xwin" wait-focused Conjugaison 10000 || fail "$label: the answer dialog did not take the keyboard"
    xdotool type --delay 20 "x"
    shot Conjugaison "$out/$label-dialog.png"
    xdotool key Return
    "$look_xwin" wait-unmapped Conjugaison 10000 || fail "$label: the answer dialog stayed open"
    shot present "$out/$label-present.png"
    "$look_xwin" close present
    wait_exit "$pid" 10
}

shots plain
shots gtk-dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
failed=0
python3 "$compare" compare "$out/plain-main.png" "$out/gtk-dark-main.png" "$main_client_height" main || failed=1
python3 "$compare" compare "$out/plain-present.png" "$out/gtk-dark-present.png" 574 present || failed=1
menu=$(($(identify -format %h "$out/gtk-dark-main.png") - main_client_height))
python3 "$compare" light "$out/gtk-dark-main.png" "$menu" "menu bar" || failed=1
python3 "$compare" light "$out/gtk-dark-dialog.png" 0 "answer dialog" || failed=1
[ "$failed" = 0 ] || fail "the program turns dark on a dark desktop (screenshots in $out)"
echo "PASS: under GTK's dark theme the windows, the menu bar and the answer dialog keep their light look"

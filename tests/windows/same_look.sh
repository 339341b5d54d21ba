#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows program looks like the Linux one. Both are walked the same way on the X server in
# $DISPLAY (the Windows one under wine, in $WINEPREFIX): the main window, every tense window with
# a verdict printed on it, About and Help. Each Windows window is then compared with its Linux
# twin, region by region (tests/windows/compare_look.py).
#   same_look.sh LINUX_PROGRAM WINDOWS_PROGRAM XWIN OUTPUT_DIR
# The screenshots stay in OUTPUT_DIR, linux-*.png beside windows-*.png.
source "$(dirname "$0")/../e2e/lib.sh"
linux_program="$1"
windows_program="$2"
xwin="$3"
out="$4"
here="$(dirname "$0")"
main="la conjugaison"
main_client_height=561
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY: scripts/test-windows.sh runs this on its X server"
mkdir -p "$out"

window() { "$xwin" wait-mapped "$1" 30000 || fail "no window titled $1"; }
height_of() { xwininfo -id "$(window "$1")" | awk '/Height:/ {print $2}'; }
# click TITLE X Y: a click at a point of the window's client area, CLIENT_HEIGHT rows high.
click() {
    local id
    id=$(window "$1")
    xdotool mousemove --window "$id" "$2" $(($(height_of "$1") - $4 + $3)) click 1
}
# shot TITLE FILE: the window once it has stopped changing (it paints itself after being mapped).
shot() {
    local id tries=0
    id=$(window "$1")
    import -window "$id" "$2.new.png" 2>/dev/null
    while :; do
        mv "$2.new.png" "$2"
        sleep 0.2
        import -window "$id" "$2.new.png" 2>/dev/null
        cmp -s <(convert "$2" rgb:-) <(convert "$2.new.png" rgb:-) && break
        tries=$((tries + 1))
        [ "$tries" -lt 50 ] || fail "$1 never stopped changing"
    done
    rm -f "$2.new.png"
}
# The wrong answer typed on every tense window, so that each shows a verdict, C`est mal.
answer_wrong() {
    "$xwin" wait-focused Conjugaison 10000 || fail "the answer dialog did not take the keyboard"
    xdotool type --delay 20 "x"
    xdotool key Return
    "$xwin" wait-unmapped Conjugaison 10000 || fail "the answer dialog stayed open"
}

# walk LABEL COMMAND...: starts the program and takes LABEL-*.png of every window.
walk() {
    local label="$1" pid menu entries title tx ty ch vx vy rx ry
    shift
    spawn "$label" "$@"
    pid=$spawned
    window "$main" >/dev/null
    shot "$main" "$out/$label-main.png"
    while read -r title tx ty ch vx vy rx ry; do
        [[ "$title" = \#* || -z "$title" ]] && continue
        title="${title//_/ }"
        click "$main" "$tx" "$ty" "$main_client_height"
        window "$title" >/dev/null
        click "$title" "$vx" "$vy" "$ch"
        answer_wrong
        shot "$title" "$out/$label-$title.png"
        click "$title" "$rx" "$ry" "$ch"
        "$xwin" wait-unmapped "$title" 10000 || fail "$label: $title did not close"
    done <"$here/../e2e/buttons.txt"
    # The menu bar's entries, left to right: About, then Help.
    menu=$(($(height_of "$main") - main_client_height))
    read -r -a entries < <(python3 "$here/compare_look.py" menu "$out/$label-main.png" "$menu")
    [ "${#entries[@]}" -eq 2 ] || fail "$label: expected two menu entries, found ${entries[*]}"
    local id
    id=$(window "$main")
    xdotool mousemove --window "$id" "${entries[0]}" $((menu / 2)) click 1
    shot "О программе" "$out/$label-about.png"
    "$xwin" close "О программе"
    "$xwin" wait-unmapped "О программе" 10000 || fail "$label: About did not close"
    xdotool mousemove --window "$id" "${entries[1]}" $((menu / 2)) click 1
    shot помощь "$out/$label-help.png"
    "$xwin" close помощь
    "$xwin" wait-unmapped помощь 10000 || fail "$label: Help did not close"
    "$xwin" close "$main"
    wait_exit "$pid" 10
    [ "$exit_status" = 0 ] || fail "$label: exit status $exit_status"
}

walk linux env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$linux_program"
walk windows wine "$windows_program"

failed=0
compare() { python3 "$here/compare_look.py" compare "$out/linux-$1.png" "$out/windows-$1.png" "$2" "$1" || failed=1; }
compare main "$main_client_height"
while read -r title _ _ ch _; do
    [[ "$title" = \#* || -z "$title" ]] && continue
    compare "${title//_/ }" "$ch"
done <"$here/../e2e/buttons.txt"
# About and Help have no menu bar: the whole window is compared.
compare about "$(identify -format %h "$out/linux-about.png")"
compare help "$(identify -format %h "$out/linux-help.png")"
[ "$failed" = 0 ] || fail "the Windows program does not look like the Linux one (screenshots in $out)"
echo "PASS: every window of the Windows program looks like its Linux twin"

# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154 # sourced after scripts/lib/session.sh, whose variables it
# uses; its variables are for the scripts that source it
#
# Sourced after scripts/lib/session.sh, with an X server in $DISPLAY: walks a program the way the look
# comparisons do, taking a screenshot of each of its windows once it has stopped changing.
#   walk OUT XWIN LABEL COMMAND...
# starts COMMAND and leaves in OUT: LABEL-main.png; LABEL-dialog.png, the answer dialog with a line
# typed in it; LABEL-TITLE.png of every tense window with a wrong answer's verdict on it
# (the build's button table, beside XWIN's folder); LABEL-about.png and LABEL-help.png; then
# closes the main window and expects the program to end with status 0.
look_dir="$(dirname "${BASH_SOURCE[0]}")"
main="la conjugaison"

# use_button_table BUILD: the table BUILD wrote from the program's own windows
# (tests/button_table.cmake): $look_buttons, $main_client_height, and the row of the present tense's window:
# $present_opener_x and _y (its button on the main window), $present_height, $present_verb_x and _y.
use_button_table() {
    look_buttons="$1/buttons.txt"
    main_client_height=$(cat "$1/main_client_height.txt")
    read -r _ present_opener_x present_opener_y present_height present_verb_x present_verb_y _ <"$look_buttons"
}
dialog_line="je vais tu vas il va"

window() { "$look_xwin" wait-mapped "$1" 30000 || fail "no window titled $1 ($(on_screen "$1"))"; }
# What a failure to find a window saw: whether the program still runs, the state of a window of
# that title, and the titles there are.
on_screen() {
    local state=ended
    kill -0 "${pid:-0}" 2>/dev/null && state=running
    echo "the program is $state; $1: $(xwininfo -name "$1" 2>/dev/null | grep -o 'Map State: .*');" \
        "titles: $(xwininfo -root -tree 2>/dev/null | grep -o '"[^"]*"' | sort -u | tr '\n' ' ');" \
        "windows managed: $(xprop -root _NET_CLIENT_LIST 2>/dev/null)"
}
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
# A wrong answer typed on every tense window, so that each shows a verdict, C`est mal.
# answer_wrong [SHOT]: with SHOT, a whole line, and the dialog's screenshot before it is sent.
answer_wrong() {
    "$look_xwin" wait-focused Conjugaison 10000 || fail "the answer dialog did not take the keyboard"
    if [ -n "${1:-}" ]; then
        xdotool type --delay 20 "$dialog_line"
        shot Conjugaison "$1"
    else
        xdotool type --delay 20 "x"
    fi
    xdotool key Return
    "$look_xwin" wait-unmapped Conjugaison 10000 || fail "the answer dialog stayed open"
}

# walk LABEL COMMAND...: starts the program and takes LABEL-*.png of every window.
walk() {
    local out="$1" label="$3" pid menu entries title tx ty ch vx vy rx ry
    look_xwin="$2"
    use_button_table "$(dirname "$(dirname "$look_xwin")")"
    shift 3
    mkdir -p "$out"
    rm -f "$out/$label-dialog.png"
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
        # The answer dialog is shot once, on the first tense window.
        answer_wrong "$([ -e "$out/$label-dialog.png" ] || echo "$out/$label-dialog.png")"
        shot "$title" "$out/$label-$title.png"
        click "$title" "$rx" "$ry" "$ch"
        "$look_xwin" wait-unmapped "$title" 10000 || fail "$label: $title did not close"
    done <"$look_buttons"
    # The menu bar's entries, left to right: About, then Help.
    menu=$(($(height_of "$main") - main_client_height))
    read -r -a entries < <(python3 "$look_dir/compare_look.py" menu "$out/$label-main.png" "$menu")
    [ "${#entries[@]}" -eq 2 ] || fail "$label: expected two menu entries, found ${entries[*]}"
    local id
    id=$(window "$main")
    xdotool mousemove --window "$id" "${entries[0]}" $((menu / 2)) click 1
    shot "О программе" "$out/$label-about.png"
    "$look_xwin" close "О программе"
    "$look_xwin" wait-unmapped "О программе" 10000 || fail "$label: About did not close"
    xdotool mousemove --window "$id" "${entries[1]}" $((menu / 2)) click 1
    shot помощь "$out/$label-help.png"
    "$look_xwin" close помощь
    "$look_xwin" wait-unmapped помощь 10000 || fail "$label: Help did not close"
    "$look_xwin" close "$main"
    wait_exit "$pid" 10
    [ "$exit_status" = 0 ] || fail "$label: exit status $exit_status"
}

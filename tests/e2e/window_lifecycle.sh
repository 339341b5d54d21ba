#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program on a private X server, driven from outside as a person would:
# - at start exactly one window is mapped, the main window, found by its title;
# - closing the main window or a tense window ends the program with status 0 within a second,
#   whether or not Help or About is open;
# - closing Help or About only hides it: the program goes on, with its window still on screen.
#   window_lifecycle.sh PROGRAM XWIN
# shellcheck source=scripts/lib/session.sh
source "$(dirname "$0")/../../scripts/lib/session.sh"
app="$1"
xwin="$2"
main="la conjugaison"
start_x

start() {
    case="$1"
    echo "-- $case"
    spawn app "$app"
    pid=$spawned
    "$xwin" wait-mapped "$main" 10000 >/dev/null || fail "main window never mapped"
}

mapped() { [ "$("$xwin" count "$1")" = 1 ]; }
window() { "$xwin" wait-mapped "$1" 5000 || fail "$1 never mapped"; }

# Clicks at a point of the window titled $1 (window coordinates, menu bar included).
click() {
    local id
    id=$(window "$1")
    xdotool mousemove --window "$id" "$2" "$3" click 1
}

# The main window's client area starts below its menu bar, whose height depends on the font.
menu_height() {
    local id
    id=$(window "$main")
    echo $(($(xwininfo -id "$id" | awk '/Height:/ {print $2}') - $(cat "$(dirname "$app")/main_client_height.txt")))
}

open_present() {
    local x y
    read -r _ x y _ <"$(dirname "$app")/buttons.txt" # the present tense's opener
    click "$main" "$x" $(($(menu_height) + y))
    window present >/dev/null
    "$xwin" wait-unmapped "$main" 5000 || fail "the main window stayed visible beside present"
}

# Opens Help or About from the menu bar and moves it off the main window (no window manager runs
# here, so every window opens at the top-left corner, over the others).
open_menu_window() { # x of the menu entry, title of its window
    local id
    click "$main" "$1" 9
    id=$(window "$2")
    xdotool windowmove --sync "$id" 800 500
}

# Closes Help or About, which must only hide it: the window goes, and the program answers the next
# click (a program that had quit could not open the next window).
close_info_window() { # title, then the x and title of the menu window to open next as the proof
    "$xwin" close "$1" || fail "could not close $1"
    "$xwin" wait-unmapped "$1" 5000 || fail "$1 still on screen after its close"
    open_menu_window "$2" "$3"
    kill -0 "$pid" 2>/dev/null || fail "the program ended when $1 was closed"
    mapped "$main" || fail "the main window went away with $1"
}

# The program's windows go within a second of the close, and the program ends with status 0. Built
# with the address sanitizer, its leak check at exit scans the whole heap first, which takes a
# good part of a second on a busy machine: there the program has five seconds to end.
exit_limit=1
[[ "$(ldd "$app")" == *libasan* ]] && exit_limit=5
windows_gone() { [ "$("$xwin" mapped-count)" = 0 ]; }
expect_exit_within_a_second() {
    wait_for 1 "every window gone" windows_gone
    wait_exit "$pid" "$exit_limit"
    [ "$exit_status" = 0 ] || fail "exit status $exit_status"
    echo "PASS: $case"
}

start "one window at start; closing the main window ends the program"
# Nothing else may come up: a window shown at start would be mapped within this time.
sleep 0.3
[ "$("$xwin" mapped-count)" = 1 ] || fail "expected one mapped window, saw $("$xwin" mapped-count)"
"$xwin" close "$main" || fail "could not close the main window"
expect_exit_within_a_second

start "closing a tense window ends the program"
open_present
"$xwin" close present
expect_exit_within_a_second

start "closing Help or About only hides it"
open_menu_window 130 помощь
close_info_window помощь 45 "О программе"
close_info_window "О программе" 130 помощь # the same Help window comes back
open_present
mapped помощь || fail "Help was hidden by the tense button"
"$xwin" close present
expect_exit_within_a_second

# Drills once on the tense window titled $1: clicks its verb button at (x, y) in pixels, types a
# line into the answer dialog once it has the keyboard, and confirms it with Enter.
drill() {
    click "$1" "$2" "$3"
    "$xwin" wait-focused Conjugaison 5000 || fail "no answer dialog with the keyboard on $1"
    xdotool type --delay 1 "$4"
    xdotool key Return
    "$xwin" wait-unmapped Conjugaison 5000 || fail "the answer dialog stayed open on $1"
}

start "every window, a drill on each tense window, then quit"
menu=$(menu_height)
while read -r title tx ty _ vx vy rx ry; do
    title=${title//_/ }
    click "$main" "$tx" $((menu + ty))
    window "$title" >/dev/null
    drill "$title" "$vx" "$vy" "je vais tu vas il va nous allons vous allez ils vont"
    drill "$title" "$vx" "$vy" "j\`ai"
    click "$title" "$rx" "$ry"
    window "$main" >/dev/null
    "$xwin" wait-unmapped "$title" 5000 || fail "$title stayed on screen beside the main window"
done <"$(dirname "$app")/buttons.txt"
open_menu_window 130 помощь
open_menu_window 45 "О программе"
"$xwin" close "$main"
expect_exit_within_a_second

start "closing the main window with About open ends the program"
open_menu_window 45 "О программе"
"$xwin" close "$main"
expect_exit_within_a_second

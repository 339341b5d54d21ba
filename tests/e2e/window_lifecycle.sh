#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program on the X server in $DISPLAY, driven from outside as a person would:
# - at start exactly one window is mapped, the main window, found by its title;
# - closing the main window or a tense window ends the program with status 0 within a second,
#   whether or not Help or About is open;
# - closing Help or About only hides it: the program goes on, with its window still on screen.
set -u
app="$1"
xwin="$2"
source "$(dirname "$0")/../require_x.sh"
main="la conjugaison"
pid=

fail() {
    echo "FAIL ($case): $*"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}

start() {
    case="$1"
    "$app" &
    pid=$!
    "$xwin" wait-mapped "$main" 10000 >/dev/null || fail "main window never mapped"
}

mapped() { [ "$("$xwin" count "$1")" = 1 ]; }

# Clicks at a point of the window titled $1 (window coordinates, menu bar included).
click() {
    xdotool mousemove --window "$("$xwin" wait-mapped "$1" 5000)" "$2" "$3" click 1
    sleep 0.2
}

open_present() {
    local menu=$(($(xwininfo -id "$("$xwin" wait-mapped "$main")" | awk '/Height:/ {print $2}') - 561))
    click "$main" 112 $((menu + 148)) # "verbes au present"
    "$xwin" wait-mapped present 5000 >/dev/null || fail "present never mapped"
}

# Opens Help or About from the menu bar and moves it off the main window (no window manager runs
# here, so every window opens at the top-left corner, over the others).
open_menu_window() { # x of the menu entry, title of its window
    click "$main" "$1" 9
    local id
    id=$("$xwin" wait-mapped "$2" 5000) || fail "$2 never mapped"
    xdotool windowmove "$id" 800 500
    sleep 0.2
}

expect_exit_within_a_second() {
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.01
    done
    kill -0 "$pid" 2>/dev/null && fail "still running a second after the close"
    wait "$pid"
    local status=$?
    [ "$status" = 0 ] || fail "exit status $status"
    pid=
    [ "$("$xwin" mapped-count)" = 0 ] || fail "windows left on screen"
    echo "PASS: $case"
}

start "one window at start; closing the main window ends the program"
sleep 0.3 # let anything else that would come up come up
[ "$("$xwin" mapped-count)" = 1 ] || fail "expected one mapped window, saw $("$xwin" mapped-count)"
"$xwin" close "$main" || fail "could not close the main window"
expect_exit_within_a_second

start "closing a tense window ends the program"
open_present
mapped "$main" && fail "the main window stayed visible beside present"
"$xwin" close present
expect_exit_within_a_second

start "closing Help or About only hides it"
open_menu_window 130 помощь
"$xwin" close помощь
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended when Help was closed"
mapped помощь && fail "Help still on screen"
mapped "$main" || fail "the main window went away"
open_menu_window 45 "О программе"
"$xwin" close "О программе"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended when About was closed"
open_menu_window 130 помощь # the same window comes back
open_present
mapped помощь || fail "Help was hidden by the tense button"
"$xwin" close present
expect_exit_within_a_second

# Drills once on the tense window titled $1: clicks its verb button at (x, y) in pixels, types a
# line and confirms it with Enter.
drill() {
    click "$1" "$2" "$3"
    "$xwin" wait-mapped Conjugaison 5000 >/dev/null || fail "no answer dialog on $1"
    xdotool type --delay 1 "$4"
    xdotool key Return
    sleep 0.2
}

start "every window, a drill on each tense window, then quit"
menu=$(($(xwininfo -id "$("$xwin" wait-mapped "$main")" | awk '/Height:/ {print $2}') - 561))
# title (_ for a space), tense button centre on the main window, verb button centre, return button centre (px)
while read -r title tx ty vx vy rx ry; do
    title=${title//_/ }
    click "$main" "$tx" $((menu + ty))
    "$xwin" wait-mapped "$title" 5000 >/dev/null || fail "$title never mapped"
    drill "$title" "$vx" "$vy" "je vais tu vas il va nous allons vous allez ils vont"
    drill "$title" "$vx" "$vy" "j\`ai"
    click "$title" "$rx" "$ry"
    "$xwin" wait-mapped "$main" 5000 >/dev/null || fail "no way back from $title"
done <<'WINDOWS'
present 112 148 228 320 532 504
passe_compase 120 268 548 48 192 504
passe_simple 112 388 588 52 188 508
futur_simple 592 140 432 56 248 500
imparfait 596 244 580 40 292 484
plus-que-parfait 588 361 624 44 236 492
WINDOWS
open_menu_window 130 помощь
open_menu_window 45 "О программе"
"$xwin" close "$main"
expect_exit_within_a_second

start "closing the main window with About open ends the program"
open_menu_window 45 "О программе"
"$xwin" close "$main"
expect_exit_within_a_second

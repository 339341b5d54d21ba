#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Remakes the README's screenshots: starts Conjugaison on a private X server, walks it as a learner
# would (main window, the présent window with a few verdicts, Help, About) and writes PNGs to
# docs/. With ALL=1 it also visits the five other tense windows. Installs what it needs.
# Usage: scripts/screenshots.sh [OUTPUT_DIR]
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
out="$(realpath -m "${1:-$repo/docs}")"

install_missing "${run_packages[@]}" "${test_packages[@]}"
build default
mkdir -p "$out"

# A private X server and the program, both ended however this script ends.
# shellcheck source=scripts/lib/session.sh
source "$repo/scripts/lib/session.sh"
start_x
spawn app env QT_QPA_PLATFORM=xcb "$repo/build/conjugaison"
xwin="$repo/build/tests/xwin"

window() { "$xwin" wait-mapped "$1" 5000; }
shot() {
    local id
    id=$(window "$1")
    sleep 0.4 # the window paints itself after it is mapped
    import -window "$id" "$out/$2.png"
    echo "wrote $out/$2.png"
}

# Clicks the centre of a button given in twips (left top width height) on the window titled $1.
click_button() {
    local id offset
    id=$(window "$1")
    offset=$(($(xwininfo -id "$id" | awk '/Height:/ {print $2}') - $6 / 15))
    [ "$offset" -gt 0 ] || offset=0
    xdotool mousemove --window "$id" $((($2 + $4 / 2) / 15)) $((offset + ($3 + $5 / 2) / 15)) click 1
}

# Answers the open answer dialog: types a line and presses Enter, or presses Escape.
answer() {
    "$xwin" wait-focused Conjugaison 5000
    if [ "$1" = cancel ]; then xdotool key Escape; else xdotool type --delay 1 "$1" && xdotool key Return; fi
    "$xwin" wait-unmapped Conjugaison 5000
}

main="la conjugaison"
# click_button passes the client height as its sixth argument, so the menu bar is allowed for.
shot "$main" main
click_button "$main" 360 1680 2655 1095 8415 # verbes au present
click_button present 2640 4440 1575 735 8610 # Aller
answer "je vais tu vas il va nous allons vous allez ils vont"
click_button present 2760 5400 1575 735 8610 # Avoir
answer "j'ai tu as il a nous avons vous avez ils ont"
click_button present 2760 6360 1575 735 8610 # Etre
answer "je suis tu es il est nous sommes vous etes ils sont"
click_button present 4680 5400 1575 735 8610 # Dire
answer cancel
shot present present
click_button present 6960 7200 2055 735 8610 # page accueil

# The menu bar: "О программе" then "Помощь", from the left edge. With no window manager every
# window opens at the top-left corner, over the menu bar, so each is closed after its picture.
xdotool mousemove --window "$(window "$main")" 45 9 click 1
shot "О программе" about
"$xwin" close "О программе"
"$xwin" wait-unmapped "О программе" 5000
xdotool mousemove --window "$(window "$main")" 130 9 click 1
shot помощь help
"$xwin" close помощь
"$xwin" wait-unmapped помощь 5000

if [ -n "${ALL:-}" ]; then
    visit() { # title, tense button, verb button, return button (twips), client height
        click_button "$main" $2 8415
        click_button "$1" $3 "$5"
        answer "wrong"
        click_button "$1" $3 "$5"
        answer cancel
        shot "$1" "$(echo "$1" | tr ' ' '-')"
        click_button "$1" $4 "$5"
    }
    visit "passe compase" "480 3480 2655 1095" "7320 360 1815 735" "1920 7200 1935 735" 8235
    visit "passe simple" "360 5280 2655 1095" "7800 480 2055 615" "1680 7320 2295 615" 8385
    visit "futur simple" "7560 1560 2655 1095" "5520 480 1935 735" "2640 7200 2175 615" 8625
    visit "imparfait" "7560 3120 2775 1095" "7680 240 2055 735" "3480 6960 1815 615" 8070
    visit "plus-que-parfait" "7320 4800 3015 1215" "8520 360 1695 615" "2640 7080 1815 615" 8145
fi

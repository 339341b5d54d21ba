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

# A private X server and the program, both ended however this script ends; the look walk's way
# of finding, clicking and photographing windows, by the build's table of where its buttons are
# (tests/button_table.cmake).
# shellcheck source=scripts/lib/session.sh
source "$repo/scripts/lib/session.sh"
# shellcheck source=tests/look/walk.sh
source "$repo/tests/look/walk.sh"
start_x
look_xwin="$repo/build/tests/xwin"
use_button_table "$repo/build"
verbs="$repo/build/verbs.txt"
spawn app env QT_QPA_PLATFORM=xcb "$repo/build/conjugaison"

# The row of the tense window titled $1 in the button table: opener x y, client height, first verb
# x y, return button x y.
row_of() { awk -v title="${1// /_}" '$1 == title {print $2, $3, $4, $5, $6, $7, $8}' "$look_buttons"; }
# open_tense TITLE: from the main window. verb TITLE CAPTION, back TITLE: clicks on the tense window.
open_tense() {
    local tx ty
    read -r tx ty _ < <(row_of "$1")
    click "$main" "$tx" "$ty" "$main_client_height"
}
verb() {
    local ch x y
    read -r _ _ ch _ < <(row_of "$1")
    read -r x y < <(awk -v title="${1// /_}" -v caption="$2" '$1 == title && $2 == caption {print $3, $4}' "$verbs")
    [ -n "$x" ] || fail "no verb button $2 on $1"
    click "$1" "$x" "$y" "$ch"
}
back() {
    local ch rx ry
    read -r _ _ ch _ _ rx ry < <(row_of "$1")
    click "$1" "$rx" "$ry" "$ch"
    "$look_xwin" wait-unmapped "$1" 5000 || fail "$1 did not close"
}
# Answers the open answer dialog: types a line and presses Enter, or presses Escape.
answer() {
    "$look_xwin" wait-focused Conjugaison 5000 || fail "the answer dialog did not take the keyboard"
    if [ "$1" = cancel ]; then xdotool key Escape; else xdotool type --delay 1 "$1" && xdotool key Return; fi
    "$look_xwin" wait-unmapped Conjugaison 5000 || fail "the answer dialog stayed open"
}
picture() { shot "$1" "$out/$2.png" && echo "wrote $out/$2.png"; }

picture "$main" main
open_tense present
verb present Aller
answer "je vais tu vas il va nous allons vous allez ils vont"
verb present Avoir
answer "j'ai tu as il a nous avons vous avez ils ont"
verb present Etre
answer "je suis tu es il est nous sommes vous etes ils sont"
verb present Dire
answer cancel
picture present present
back present

# The menu bar's entries, left to right, found on the main window's picture: "О программе", then
# "Помощь". With no window manager every window opens at the top-left corner, over the menu bar,
# so each is closed after its picture.
menu=$(($(height_of "$main") - main_client_height))
read -r -a entries < <(python3 "$look_dir/compare_look.py" menu "$out/main.png" "$menu")
[ "${#entries[@]}" -eq 2 ] || fail "expected two menu entries, found ${entries[*]}"
xdotool mousemove --window "$(window "$main")" "${entries[0]}" $((menu / 2)) click 1
picture "О программе" about
"$look_xwin" close "О программе"
"$look_xwin" wait-unmapped "О программе" 5000
xdotool mousemove --window "$(window "$main")" "${entries[1]}" $((menu / 2)) click 1
picture помощь help
"$look_xwin" close помощь
"$look_xwin" wait-unmapped помощь 5000

if [ -n "${ALL:-}" ]; then
    # Each other tense window with a wrong answer's verdict and a cancelled one's, on its first verb.
    while read -r title _; do
        title="${title//_/ }"
        [ "$title" = present ] && continue
        open_tense "$title"
        read -r _ _ ch vx vy _ < <(row_of "$title")
        click "$title" "$vx" "$vy" "$ch"
        answer wrong
        click "$title" "$vx" "$vy" "$ch"
        answer cancel
        picture "$title" "${title// /-}"
        back "$title"
    done <"$look_buttons"
fi

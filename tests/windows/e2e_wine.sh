#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows program under wine, on the X server in $DISPLAY, in the wine prefix $WINEPREFIX:
# - conjugaison.exe shows its main window; from the keyboard the présent window opens, a right
#   and a wrong answer are confirmed, and both verdicts are painted (the wrong one shorter);
#   closing the main window ends the program with status 0;
# - the installer installs silently, for every user and then for the learner alone; each time the
#   installed program starts, and the silent uninstaller leaves nothing behind: no files, no
#   shortcut, no entry in Apps and features.
#   e2e_wine.sh BUILD_WINDOWS_DIR XWIN
set -u
build="$1"
xwin="$2"
main="la conjugaison"
pid=
fail() {
    echo "FAIL: $*"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}
focus() { # TITLE: what a window manager would do when the learner clicks on the window
    local id
    id=$("$xwin" wait-mapped "$1" 10000) || fail "no window titled $1"
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    sleep 0.3
}
key() {
    xdotool key "$@"
    sleep 0.7
}
# verdict_pixels TITLE: how many pixels of the verdicts' colour, RGB(0, 0, 192), the window shows.
verdict_pixels() {
    import -window "$("$xwin" wait-mapped "$1" 5000)" "$work/shot.png" 2>/dev/null || fail "no screenshot"
    convert "$work/shot.png" -fill white +opaque '#0000C0' -fill black -opaque '#0000C0' \
        -format '%[fx:round(w*h*(1-mean))]' info:
}
# start EXE: runs it under wine and waits for its main window.
start() {
    wine "$1" >/dev/null 2>&1 &
    pid=$!
    "$xwin" wait-mapped "$main" 30000 >/dev/null || fail "$1: no main window"
    sleep 1
}
# close_main: asks the main window to close, as its close box would; the program must end with 0.
close_main() {
    "$xwin" close "$main" || fail "could not close the main window"
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "still running ten seconds after the main window was closed"
    wait "$pid"
    local status=$?
    pid=
    [ "$status" = 0 ] || fail "exit status $status"
}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

start "$build/conjugaison.exe"
echo "PASS: conjugaison.exe shows its main window"
focus "$main"
key space # "verbes au present", the first button, has the focus
"$xwin" wait-mapped present 10000 >/dev/null || fail "the present window did not open"
focus present
key space # "Aller"
"$xwin" wait-mapped Conjugaison 10000 >/dev/null || fail "no answer dialog"
focus Conjugaison
xdotool type --delay 20 "je vais tu vas il va nous allons vous allez ils vont"
key Return
right=$(verdict_pixels present)
focus present
key space
"$xwin" wait-mapped Conjugaison 10000 >/dev/null || fail "no answer dialog the second time"
focus Conjugaison
xdotool type --delay 20 "je vais"
key Return
both=$(verdict_pixels present)
[ "$right" -gt 100 ] || fail "no verdict painted after the right answer ($right pixels)"
[ $((both - right)) -gt 50 ] || fail "no second verdict painted ($right then $both pixels)"
[ $((both - right)) -lt "$right" ] || fail "the second verdict is not the shorter C\`est mal"
echo "PASS: both verdicts on screen ($right pixels, then $((both - right)) more)"
focus present
for _ in $(seq 13); do xdotool key Tab; done
key Return # "page accueil"
"$xwin" wait-mapped "$main" 10000 >/dev/null || fail "no way back to the main window"
close_main
echo "PASS: closing the main window ended the program with status 0"

setup=$(ls "$build"/conjugaison-setup-*.exe)
user_dir=$(wine cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')
user_home="$(winepath -u "$user_dir" 2>/dev/null)"
# round_trip MODE FOLDER START_MENU REGISTRY_ROOT: installs silently for every user (/AllUsers) or
# for the learner alone (/CurrentUser), starts the installed program, uninstalls silently.
round_trip() {
    local mode="$1" installed="$2" shortcut="$3/Conjugaison.lnk"
    local key_name="$4\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.conjugaison.Conjugaison"
    wine "$setup" /S "/$mode" >/dev/null 2>&1 || fail "$mode: the silent install failed"
    for f in conjugaison.exe uninstall.exe README.txt licences/Conjugaison-GPL-3.0.txt \
        licences/Qt-LGPL-3.0.txt licences/Dancing-Script-OFL-1.1.txt; do
        [ -f "$installed/$f" ] || fail "$mode: not installed: $f"
    done
    [ -f "$shortcut" ] || fail "$mode: no Start-menu shortcut"
    wine reg query "$key_name" >/dev/null 2>&1 ||
        fail "$mode: no entry in Apps and features; there are: $(wine reg query "${key_name%\\*}" 2>&1 | tr -d '\r')"
    echo "PASS: $mode: the installer put the program, its licences, a shortcut and an uninstall entry in place"
    start "$installed/conjugaison.exe"
    close_main
    echo "PASS: $mode: the installed program starts and ends with status 0"
    wine "$installed/uninstall.exe" /S "/$mode" >/dev/null 2>&1
    # The uninstaller runs on from a copy of itself in the temporary folder.
    for _ in $(seq 100); do
        [ -e "$installed" ] || break
        sleep 0.2
    done
    [ -e "$installed" ] && fail "$mode: left behind: $(cd "$installed" && find . -type f)"
    [ -e "$shortcut" ] && fail "$mode: the Start-menu shortcut is left behind"
    wine reg query "$key_name" >/dev/null 2>&1 && fail "$mode: the uninstall entry is left behind"
    echo "PASS: $mode: the uninstaller removed everything"
}
round_trip AllUsers "$WINEPREFIX/drive_c/Program Files/Conjugaison" \
    "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" HKLM
round_trip CurrentUser "$user_home/AppData/Local/Programs/Conjugaison" \
    "$user_home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" HKCU

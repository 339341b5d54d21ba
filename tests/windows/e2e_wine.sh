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
#   shortcut, no entry in Apps and features;
# - the portable zip, unpacked, holds the program and its licences, and the program starts.
# The installer and the zip are the build folder's, or a release's (scripts/release.sh) from DIST.
#   e2e_wine.sh BUILD_WINDOWS_DIR XWIN [DIST]
# shellcheck source=scripts/lib/session.sh
source "$(dirname "$0")/../../scripts/lib/session.sh"
build="$1"
xwin="$2"
downloads="${3:-$build}"
main="la conjugaison"
pid=
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY: scripts/test-windows.sh runs this on its X server"

# focus TITLE: what a window manager does when the learner clicks on the window; returns once the
# window has the keyboard.
focus() {
    local id
    id=$("$xwin" wait-mapped "$1" 10000) || fail "no window titled $1"
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    "$xwin" wait-focused "$1" 10000 || fail "$1 does not take the keyboard"
}
# verdict_pixels TITLE: how many pixels of the verdicts' colour, RGB(0, 0, 192), the window shows.
verdict_pixels() {
    local id
    id=$("$xwin" wait-mapped "$1" 5000) || fail "no window titled $1"
    import -window "$id" "$e2e_work/shot.png" 2>/dev/null || fail "no screenshot"
    convert "$e2e_work/shot.png" -fill white +opaque '#0000C0' -fill black -opaque '#0000C0' \
        -format '%[fx:round(w*h*(1-mean))]' info:
}
more_verdict_pixels_than() { [ "$(verdict_pixels present)" -gt "$1" ]; }
# start EXE: runs it under wine and waits for its main window.
start() {
    spawn app wine "$1"
    pid=$spawned
    "$xwin" wait-mapped "$main" 30000 >/dev/null || fail "$1: no main window"
}
# close_main: asks the main window to close, as its close box would; the program must end with 0.
close_main() {
    "$xwin" close "$main" || fail "could not close the main window"
    wait_exit "$pid" 10
    pid=
    [ "$exit_status" = 0 ] || fail "exit status $exit_status"
}
# answer LINE: on the présent window, Space on the focused verb button opens the answer dialog;
# the line is typed once the dialog has the keyboard, and confirmed.
answer() {
    focus present
    xdotool key space
    focus Conjugaison
    xdotool type --delay 20 "$1"
    xdotool key Return
    "$xwin" wait-unmapped Conjugaison 10000 || fail "the answer dialog stayed open"
}

# Wine's UI Automation logs every notification the program raises, with its text.
WINEDEBUG=-all,fixme+uiautomation start "$build/conjugaison.exe"
echo "PASS: conjugaison.exe shows its main window"
focus "$main"
xdotool key space # "verbes au present", the first button, has the focus
"$xwin" wait-mapped present 10000 >/dev/null || fail "the present window did not open"
answer "je vais tu vas il va nous allons vous allez ils vont" # "Aller" has the focus
wait_for 20 "a verdict painted after the right answer" more_verdict_pixels_than 100
right=$(verdict_pixels present)
# No screen reader yet: the toolkit's accessibility stays asleep and announces nothing.
notifications() { grep -c "UiaRaiseNotificationEvent.*$1" "$e2e_work/app.log" || true; }
[ "$(notifications "C'est correct")" = 0 ] || fail "a verdict was announced with no screen reader"
# A screen reader asks the window for its UI Automation root; from then on every verdict is
# announced. Wine logs each announcement with its text.
wine "$build/uia_ask.exe" present || fail "the présent window gave no UI Automation provider"
answer "je vais"
announced() { [ "$(notifications "L\"C'est mal\"")" = 1 ]; }
wait_for 10 "the wrong answer's verdict announced through UI Automation" announced
grep -m1 "UiaRaiseNotificationEvent" "$e2e_work/app.log"
echo "PASS: the verdict is announced through UI Automation once a screen reader asks"
wait_for 20 "a second verdict painted" more_verdict_pixels_than $((right + 50))
both=$(verdict_pixels present)
[ $((both - right)) -lt "$right" ] || fail "the second verdict is not the shorter C\`est mal"
echo "PASS: both verdicts on screen ($right pixels, then $((both - right)) more)"
focus present
for _ in $(seq 13); do xdotool key Tab; done
xdotool key Return # "page accueil"
"$xwin" wait-mapped "$main" 10000 >/dev/null || fail "no way back to the main window"
close_main
echo "PASS: closing the main window ended the program with status 0"

setup=$(ls "$downloads"/conjugaison-setup-*.exe)
version="${setup##*/conjugaison-setup-}"
version="${version%.exe}"
echo "The installer: $setup"
user_dir=$(wine cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')
user_home="$(winepath -u "$user_dir" 2>/dev/null)"
# round_trip MODE FOLDER START_MENU REGISTRY_ROOT: installs silently for every user (/AllUsers) or
# for the learner alone (/CurrentUser), starts the installed program, uninstalls silently.
round_trip() {
    local mode="$1" installed="$2" shortcut="$3/Conjugaison.lnk"
    local key_name="$4\Software\Microsoft\Windows\CurrentVersion\Uninstall\org.conjugaison.Conjugaison"
    wine "$setup" /S "/$mode" >/dev/null 2>&1 || fail "$mode: the silent install failed"
    for f in conjugaison.exe uninstall.exe README.txt licences/Conjugaison-GPL-3.0.txt \
        licences/Qt-LGPL-3.0.txt licences/Qt-translations.txt licences/Dancing-Script-OFL-1.1.txt; do
        [ -f "$installed/$f" ] || fail "$mode: not installed: $f"
    done
    [ -f "$shortcut" ] || fail "$mode: no Start-menu shortcut"
    wine reg query "$key_name" >/dev/null 2>&1 ||
        fail "$mode: no entry in Apps and features; there are: $(wine reg query "${key_name%\\*}" 2>&1 | tr -d '\r')"
    wine reg query "$key_name" /v DisplayVersion 2>/dev/null | grep -q "REG_SZ *$version" ||
        fail "$mode: Apps and features does not show version $version"
    echo "PASS: $mode: the installer put the program, its licences, a shortcut and an uninstall entry in place"
    start "$installed/conjugaison.exe"
    close_main
    echo "PASS: $mode: the installed program starts and ends with status 0"
    wine "$installed/uninstall.exe" /S "/$mode" >/dev/null 2>&1
    # The uninstaller runs on from a copy of itself in the temporary folder.
    gone() { [ ! -e "$installed" ]; }
    wait_for 20 "$mode: the uninstaller's removal of $installed" gone
    [ -e "$shortcut" ] && fail "$mode: the Start-menu shortcut is left behind"
    wine reg query "$key_name" >/dev/null 2>&1 && fail "$mode: the uninstall entry is left behind"
    echo "PASS: $mode: the uninstaller removed everything"
}
round_trip AllUsers "$WINEPREFIX/drive_c/Program Files/Conjugaison" \
    "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" HKLM
round_trip CurrentUser "$user_home/AppData/Local/Programs/Conjugaison" \
    "$user_home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" HKCU

zip=$(ls "$downloads"/conjugaison-*-portable.zip)
python3 -m zipfile -e "$zip" "$e2e_work/portable"
portable="$e2e_work/portable/conjugaison-$version"
for f in conjugaison.exe README.txt licences/Conjugaison-GPL-3.0.txt licences/Qt-and-its-libraries.txt; do
    [ -f "$portable/$f" ] || fail "the portable zip has no $f"
done
grep -q "conjugaison-$version.tar.gz" "$portable/README.txt" || fail "README.txt does not name the source archive"
start "$portable/conjugaison.exe"
close_main
echo "PASS: the portable program from $zip starts and ends with status 0"

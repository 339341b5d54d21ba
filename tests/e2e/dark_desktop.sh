#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program keeps its own light look on a dark desktop. It is run on a private X server, first
# with no desktop theme, then under each dark setting a desktop can give a Qt program:
#   gtk-dark    GTK's platform theme with GTK's dark Adwaita (a GNOME desktop with a dark theme)
#   kde-dark    KDE Plasma's platform theme with Breeze and its Breeze Dark colour scheme
#   gnome-dark  GNOME's dark preference (color-scheme prefer-dark), which Qt's own GNOME theme
#               reads through the desktop portal; Qt 6.8 keeps a plain window light under it
# KDE's and GNOME's need packages the test command does not install (scripts/test-desktops.sh
# installs them on Debian 13): without them they are skipped, unless CONJUGAISON_ALL_DESKTOPS=1.
# Under each setting but GNOME's a plain Qt window (PLAIN) must turn dark, or the setting proves
# nothing; then the program's main window, the présent window with a verdict and the answer dialog
# are taken.
# The two windows must look like their plain twins, region by region (tests/look/compare_look.py),
# and the menu bar and the dialog must be light.
#   dark_desktop.sh PROGRAM XWIN PLAIN
# The screenshots stay in the build folder's dark-desktop/.
# shellcheck source=scripts/lib/session.sh
source "$(dirname "$0")/../../scripts/lib/session.sh"
# shellcheck source=tests/look/walk.sh
source "$(dirname "$0")/../look/walk.sh"
program="$1"
look_xwin="$2"
use_button_table "$(dirname "$(dirname "$look_xwin")")"
plain_window="$3"
out="$(dirname "$program")/dark-desktop"
compare="$look_dir/compare_look.py"
rm -rf "$out"
mkdir -p "$out"
start_x

# loaded PID LIBRARY: whether the process has mapped a library of that name.
loaded() { grep -q "$2" "/proc/$1/maps"; }

# shots LABEL THEME-LIBRARY ENV...: the plain window under ENV, which must be dark; then the program
# under ENV: its main window, the présent window with a wrong answer's verdict, and the dialog
# with a line typed. Closing the présent window ends it. THEME-LIBRARY, when not "-", is the
# platform theme's plugin, which both must have loaded.
shots() {
    local label="$1" library="$2" pid
    shift 2
    if [ "$label" != plain ]; then
        spawn "$label-plain" env "$@" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$plain_window"
        pid=$spawned
        window "plain window" >/dev/null
        [ "$library" = - ] || loaded "$pid" "$library" || fail "$label: the theme's plugin $library is not loaded"
        shot "plain window" "$out/$label-plain.png"
        local seen
        if seen=$(python3 "$compare" dark "$out/$label-plain.png" 0 "$label: a plain Qt window"); then
            echo "$seen"
        elif [ "$label" = gnome-dark ]; then
            # Qt 6.8 hears GNOME's preference but keeps the light palette: the program is still
            # taken and held to its light look, should a later Qt turn dark there.
            echo "NOTE ${seen#FAIL }: it stays light here"
        else
            echo "$seen"
            fail "$label: the setting does not turn a plain Qt window dark here, so it proves nothing"
        fi
        "$look_xwin" close "plain window"
        wait_exit "$pid" 10
    fi
    spawn "$label" env "$@" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$program"
    pid=$spawned
    window "$main" >/dev/null
    [ "$library" = - ] || loaded "$pid" "$library" || fail "$label: the theme's plugin $library is not loaded"
    shot "$main" "$out/$label-main.png"
    click "$main" "$present_opener_x" "$present_opener_y" "$main_client_height"
    window present >/dev/null
    click present "$present_verb_x" "$present_verb_y" "$present_height"
    answer_wrong "$out/$label-dialog.png"
    shot present "$out/$label-present.png"
    "$look_xwin" close present
    wait_exit "$pid" 10
}

# A desktop's setting whose packages are missing: skipped, or in a run that must cover it, failed.
missing() {
    [ "${CONJUGAISON_ALL_DESKTOPS:-}" = 1 ] && fail "$1: $2"
    echo "SKIP $1: $2 (scripts/test-desktops.sh installs it)"
}

# KDE Plasma reads its settings from kdeglobals: the Breeze Dark colour scheme, the Breeze style.
kde_dark() {
    local plugin scheme config="$e2e_work/kde"
    plugin=$(find /usr/lib -path '*/qt6/plugins/platformthemes/KDEPlasmaPlatformTheme6.so' -print -quit)
    scheme=/usr/share/color-schemes/BreezeDark.colors
    [ -n "$plugin" ] && [ -f "$scheme" ] || return 1
    mkdir -p "$config"
    {
        cat "$scheme"
        printf '\n[KDE]\nwidgetStyle=Breeze\n'
    } >"$config/kdeglobals"
    dark_settings+=(kde-dark KDEPlasmaPlatformTheme6 XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true
        KDE_SESSION_VERSION=6 QT_QPA_PLATFORMTHEME=kde XDG_CONFIG_HOME="$config")
}

# GNOME keeps the preference in GSettings; the desktop portal hands it to programs, on a session
# bus of the test's own, which starts the portal and dconf when first asked. Qt's GNOME theme is
# the one a Qt program gets on GNOME without GTK's platform theme installed.
gnome_dark() {
    local config="$e2e_work/gnome"
    [ -x /usr/libexec/xdg-desktop-portal ] && [ -x /usr/libexec/xdg-desktop-portal-gtk ] &&
        command -v gsettings >/dev/null || return 1
    mkdir -p "$config" "$e2e_work/gnome-runtime"
    chmod 700 "$e2e_work/gnome-runtime"
    spawn gnome-bus env XDG_CONFIG_HOME="$config" XDG_RUNTIME_DIR="$e2e_work/gnome-runtime" \
        XDG_CURRENT_DESKTOP=GNOME dbus-daemon --session --nofork --print-address=3 3>"$e2e_work/gnome-bus"
    wait_for 10 "the session bus's start" grep -q . "$e2e_work/gnome-bus"
    local bus
    bus="$(head -n 1 "$e2e_work/gnome-bus")"
    local environment=(DBUS_SESSION_BUS_ADDRESS="$bus" XDG_CONFIG_HOME="$config"
        XDG_RUNTIME_DIR="$e2e_work/gnome-runtime" XDG_CURRENT_DESKTOP=GNOME)
    env "${environment[@]}" gsettings set org.gnome.desktop.interface color-scheme prefer-dark
    [ "$(env "${environment[@]}" gsettings get org.gnome.desktop.interface color-scheme)" = "'prefer-dark'" ] ||
        fail "gnome-dark: GSettings did not keep the dark preference"
    dark_settings+=(gnome-dark - "${environment[@]}" QT_QPA_PLATFORMTHEME=gnome)
}

shots plain -
failed=0
check() { # LABEL: the program under that setting against its plain twin
    python3 "$compare" compare "$out/plain-main.png" "$out/$1-main.png" "$main_client_height" "$1 main" || failed=1
    python3 "$compare" compare "$out/plain-present.png" "$out/$1-present.png" 574 "$1 present" || failed=1
    local menu
    menu=$(($(identify -format %h "$out/$1-main.png") - main_client_height))
    python3 "$compare" light "$out/$1-main.png" "$menu" "$1 menu bar" || failed=1
    python3 "$compare" light "$out/$1-dialog.png" 0 "$1 answer dialog" || failed=1
}
tried=()
dark_settings=(gtk-dark libqgtk3 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark)
kde_dark || missing kde-dark "KDE Plasma's platform theme (plasma-integration, breeze) is not installed"
gnome_dark || missing gnome-dark "the desktop portal (xdg-desktop-portal-gtk, libglib2.0-bin) is not installed"
# dark_settings holds LABEL LIBRARY ENV... for each setting, one after another; each ENV starts
# with a NAME=, each label does not.
set -- "${dark_settings[@]}"
while [ $# -gt 0 ]; do
    label="$1" library="$2"
    shift 2
    environment=()
    while [ $# -gt 0 ] && [[ "$1" == *=* ]]; do
        environment+=("$1")
        shift
    done
    shots "$label" "$library" "${environment[@]}"
    check "$label"
    tried+=("$label")
done
[ "$failed" = 0 ] || fail "the program turns dark on a dark desktop (screenshots in $out)"
echo "PASS: under ${tried[*]} the program's windows, menu bar and answer dialog keep their light look"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program's light look under every dark setting of Debian 13's desktops (tests/e2e/dark_desktop.sh),
# the two whose packages the test command leaves off a developer's machine included: KDE Plasma's
# platform theme with Breeze Dark, and GNOME's dark preference through the desktop portal. In a
# Debian 13 chroot of its own with those packages, cached beside the cross builds' (root or sudo).
# The screenshots stay in build-desktops/dark-desktop/.
#   scripts/test-desktops.sh               the test
#   scripts/test-desktops.sh --chroot-only only the chroot (scripts/make-caches.sh)
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=scripts/lib/cross-qt.sh
source "$repo/scripts/lib/cross-qt.sh"
desktop_packages=("${run_packages[@]}" xvfb xauth x11-utils xdotool dbus-daemon imagemagick python3
    qt6-gtk-platformtheme plasma-integration breeze
    xdg-desktop-portal xdg-desktop-portal-gtk libglib2.0-bin dconf-service dconf-gsettings-backend
    gsettings-desktop-schemas)
desktops_chroot() { cross_chroot desktops "${desktop_packages[@]}"; }
run_in_cross_chroot desktops /opt/desktops "$repo/scripts/test-desktops.sh" "$@"
[ "${1:-}" = --chroot-only ] && exit 0

build_dir="$repo/build-desktops"
[ -f "$build_dir/CMakeCache.txt" ] ||
    cmake -S "$repo" -B "$build_dir" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --target conjugaison xwin plain_window button_table_files -- --quiet
CONJUGAISON_ALL_DESKTOPS=1 bash "$repo/tests/e2e/dark_desktop.sh" "$build_dir/conjugaison" \
    "$build_dir/tests/xwin" "$build_dir/tests/plain_window"

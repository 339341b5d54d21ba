#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows build, tested under wine on a private X server, in a fresh wine prefix, in the
# Debian 13 chroot of scripts/build-windows.sh (needs root or sudo; builds the Qt if missing):
#  1. the test suite built for Windows (ctest runs each test through wine);
#  2. conjugaison.exe as a learner meets it: a tense window, a right and a wrong answer, both
#     verdicts on screen, then the main window closed and the program ending with status 0;
#  3. the installer, silently: the installed program starts, the uninstaller removes everything;
#  4. every window of the Windows program beside the Linux program's, region by region.
# The X server, the window manager and the wine server are ended however the run ends.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$repo/scripts/windows-qt.sh"
run_in_windows_chroot "$repo/scripts/test-windows.sh" "$@"

"$repo/scripts/build-windows.sh" --tests
# The Linux program of the same commit (Debian 13's Qt 6.8) to compare with, and the X11 helper the
# checks use to find windows by title.
linux="$repo/build-windows-linux"
[ -f "$linux/CMakeCache.txt" ] ||
    cmake -S "$repo" -B "$linux" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$linux" --target conjugaison xwin -- --quiet

source "$repo/tests/e2e/lib.sh"
export WINEPREFIX="$e2e_work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
start_x
# A desktop has a window manager, and wine relies on one: without it, wine waits two seconds for
# every window it shows or hides to change state, and the tests crawl.
spawn openbox openbox --sm-disable
window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
wait_for 20 "the window manager's start" window_manager_running
# One wine server for the whole run: by default it stops three seconds after its last program ends
# and the next one starts a new server, reading the registry back from disk meanwhile. It is no
# child of ours: `wineserver -k` ends the server of this prefix when the run ends.
mkdir -p "$WINEPREFIX"
at_exit wineserver -k
wineserver -p
wineboot --init >/dev/null 2>&1
(cd "$repo/build-windows" && ctest --output-on-failure)
bash "$repo/tests/windows/e2e_wine.sh" "$repo/build-windows" "$linux/tests/xwin"
bash "$repo/tests/windows/same_look.sh" "$linux/conjugaison" "$repo/build-windows/conjugaison.exe" \
    "$linux/tests/xwin" "$repo/build-windows/same-look"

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
#     and the portable zip: the program starts from it. Both are the build's, or with DIST, a
#     release's (scripts/release.sh), as a learner downloads them;
#  4. every window of the Windows program beside the Linux program's, region by region, the answer
#     dialog among them.
# The X server, the window manager and the wine server are ended however the run ends.
#   scripts/test-windows.sh [DIST]
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=scripts/lib/windows-qt.sh
source "$repo/scripts/lib/windows-qt.sh"
downloads="$(realpath "${1:-$repo/build-windows}")"
run_in_windows_chroot "$repo/scripts/test-windows.sh" "$@"

"$repo/scripts/build-windows.sh" --tests
# The Linux program of the same commit (Debian 13's Qt 6.8) to compare with, and the X11 helper the
# checks use to find windows by title.
linux="$repo/build-windows-linux"
[ -f "$linux/CMakeCache.txt" ] ||
    cmake -S "$repo" -B "$linux" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$linux" --target conjugaison xwin button_table_files -- --quiet

# shellcheck source=scripts/lib/session.sh
source "$repo/scripts/lib/session.sh"
# shellcheck source=scripts/lib/wine-session.sh
source "$repo/scripts/lib/wine-session.sh"
(cd "$repo/build-windows" && ctest --output-on-failure)
bash "$repo/tests/windows/e2e_wine.sh" "$repo/build-windows" "$linux/tests/xwin" "$downloads"
bash "$repo/tests/windows/same_look.sh" "$linux/conjugaison" "$repo/build-windows/conjugaison.exe" \
    "$linux/tests/xwin" "$repo/build-windows/same-look"

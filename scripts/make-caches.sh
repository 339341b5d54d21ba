#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes every cache that CI (.ci/run) and the release need, each only when missing, under
# CONJUGAISON_CACHE (default /var/cache/conjugaison): the mmdebstrap images of Debian 12 and 13
# (sbuild; autopkgtest and piuparts; the smallest system, for the test command on a fresh one) and
# reprotest's chroot, the Windows and browser chroots with their cross-built Qts, the browser
# tests' npm tools, and the chroot of the desktops' dark settings. On a new machine with 2 cores
# this took 22 to 38 minutes, most of it the two Qts (up to an hour on slower machines); when all
# is there, seconds.
#   scripts/make-caches.sh      root or sudo
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=scripts/lib/debian-package.sh
source "$repo/scripts/lib/debian-package.sh"
become_root "$0" "$@"
for release in "${debian_releases[@]}"; do
    debian_image "$release" buildd >/dev/null
    debian_image "$release" minbase >/dev/null
    debian_image "$release" apt >/dev/null
    reprotest_chroot "$release" >/dev/null
done
"$repo/scripts/build-windows.sh" --qt-only
"$repo/scripts/build-web.sh" --qt-only
"$repo/scripts/test-web.sh" --tools-only
"$repo/scripts/test-desktops.sh" --chroot-only
echo "Every cache is in $cache_root"

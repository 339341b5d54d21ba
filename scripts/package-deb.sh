#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package for the release this machine runs, with Debian's own compiler flags
# (hardening included), and leaves it as build-deb/conjugaison_<version>+deb<release>_<arch>.deb.
# scripts/release.sh runs it in a chroot of each release, with SOURCE_DATE_EPOCH set.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${run_packages[@]}" dpkg-dev file
dir="$repo/build-deb"
if [ ! -f "$dir/CMakeCache.txt" ]; then
    # Run from the source folder: dpkg-buildflags maps it to "." in what the compiler records.
    cd "$repo"
    export CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
fi
configure "$dir" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
    -DCONJUGAISON_DEBIAN_RELEASE="$(. /etc/os-release && echo "$VERSION_ID")" "$@"
cmake --build "$dir" --parallel "$(nproc)" -- --quiet
rm -f "$dir"/conjugaison_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/conjugaison_*.deb

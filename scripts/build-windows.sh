#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Conjugaison for 64-bit Windows, from Debian packages alone, in a Debian 13 chroot unpacked
# from its mmdebstrap image (needs root or sudo; runs on Debian 12 and 13):
#   1. a small static Qt 6.8, cross-built with MinGW-w64 from Debian 13's own qt6-base source
#      package, cached outside the clone (CONJUGAISON_CACHE, default /var/cache/conjugaison) and
#      keyed by the Qt version and the configure options, so it is built once per machine;
#   2. the program (build-windows/conjugaison.exe, static and stripped), the portable zip and the
#      NSIS installer (build-windows/conjugaison-setup-<version>.exe).
# A cold run spends about half an hour on the chroot and the Qt; a warm one a few minutes.
#
#   scripts/build-windows.sh            Qt (if not cached), the program, the portable zip, the installer
#   scripts/build-windows.sh --qt-only  only the Qt
#   scripts/build-windows.sh --tests    also the test suite, for running under wine
#   scripts/build-windows.sh --bench    also the benchmark's bare Qt baseline (bench/run.sh --windows)
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=scripts/lib/windows-qt.sh
source "$repo/scripts/lib/windows-qt.sh"
run_in_windows_chroot "$repo/scripts/build-windows.sh" "$@"

qt_only=0
with_tests=0
bench=0
for arg in "$@"; do
    case "$arg" in
    --qt-only) qt_only=1 ;;
    --tests) with_tests=1 ;;
    --bench) bench=1 ;;
    *)
        echo "usage: $0 [--qt-only] [--tests] [--bench]" >&2
        exit 2
        ;;
    esac
done

install_missing "${windows_packages[@]}"
windows_qt_build
[ "$qt_only" -eq 1 ] && exit 0

out="$repo/build-windows"
# Defaults for a new folder, then what was asked for; an existing folder keeps what it has. The
# tests' build is the developers' and CI's: there a warning is an error.
asked=()
[ "$with_tests" -eq 1 ] && asked+=(-DBUILD_TESTING=ON -DCONJUGAISON_WARNINGS_AS_ERRORS=ON)
[ "$bench" -eq 1 ] && asked+=(-DCONJUGAISON_BENCH=ON)
# A build folder made against another Qt (older options, another version) starts afresh.
toolchain="$(windows_qt_prefix)/lib/cmake/Qt6/qt.toolchain.cmake"
grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" "$out/CMakeCache.txt" 2>/dev/null || rm -rf "$out"
if [ ! -f "$out/CMakeCache.txt" ]; then
    # The preset loads the Qt's toolchain file, which loads ours.
    (cd "$repo" && CONJUGAISON_QT="$(windows_qt_prefix)" cmake --preset windows --log-level=WARNING \
        "${asked[@]}" >/dev/null)
elif [ "${#asked[@]}" -gt 0 ]; then
    cmake "$out" --log-level=WARNING "${asked[@]}" >/dev/null
fi
cmake --build "$out" --parallel "$(nproc)" -- --quiet
cmake --build "$out" --target windows_package -- --quiet
echo "Built: $out/conjugaison.exe, $(cd "$out" && ls conjugaison-*-portable.zip conjugaison-setup-*.exe | tr '\n' ' ')"

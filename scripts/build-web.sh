#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Conjugaison for the browser, from Debian packages alone, in a Debian 13 chroot (needs root
# or sudo; runs on Debian 12 and 13):
#   1. a small static Qt 6.8 for WebAssembly, cross-built with Debian's emscripten from Debian 13's
#      own qt6-base source package, cached outside the clone (CONJUGAISON_CACHE, default
#      /var/cache/conjugaison) and keyed by the Qt version, the emscripten version and the
#      configure options, so it is built once per machine; beside it Debian's brotli source, whose
#      decoder the page carries;
#   2. the program as static files in build-web/site/ (the page, the loader, the .wasm with the
#      fonts inside, the licences and where the source is), and the zip of them,
#      build-web/conjugaison-<version>-web.zip.
# A cold run spends about half an hour on the chroot and the Qt; a warm one a few minutes.
#   scripts/build-web.sh            Qt (if not cached), the program, the site and its zip
#   scripts/build-web.sh --qt-only  only the Qt
#   scripts/build-web.sh --strict   a warning in our code fails the build (the tests' build)
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=scripts/lib/web-qt.sh
source "$repo/scripts/lib/web-qt.sh"
run_in_web_chroot "$repo/scripts/build-web.sh" "$@"

qt_only=0
strict=OFF
case "${1:-}" in
--qt-only) qt_only=1 ;;
--strict) strict=ON ;;
"") ;;
*)
    echo "usage: $0 [--qt-only|--strict]" >&2
    exit 2
    ;;
esac

install_missing "${web_packages[@]}"
web_qt_build
brotli_source="$(web_brotli_source)"
[ "$qt_only" -eq 1 ] && exit 0

out="$repo/build-web"
toolchain="$(web_qt_prefix)/lib/cmake/Qt6/qt.toolchain.cmake"
grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" "$out/CMakeCache.txt" 2>/dev/null || rm -rf "$out"
if [ ! -f "$out/CMakeCache.txt" ]; then
    (cd "$repo" && CONJUGAISON_QT="$(web_qt_prefix)" cmake --preset web --log-level=WARNING \
        -DCONJUGAISON_BROTLI_SOURCE="$brotli_source" >/dev/null)
fi
cmake "$out" --log-level=WARNING -DCONJUGAISON_WARNINGS_AS_ERRORS="$strict" \
    -DCONJUGAISON_BROTLI_SOURCE="$brotli_source" >/dev/null
cmake --build "$out" --parallel "$(nproc)" -- --quiet
cmake --build "$out" --target web_package -- --quiet
echo "Built: $out/site/, $(cd "$out" && ls conjugaison-*-web.zip)"

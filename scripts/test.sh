#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds Conjugaison and runs every test twice: in the ordinary build,
# then in an AddressSanitizer + UndefinedBehaviorSanitizer build (leaks included). Widget tests
# run on Qt's offscreen platform; each end-to-end test starts a private Xvfb of its own.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
install_missing "${run_packages[@]}" "${test_packages[@]}"

run_tests() {
    (cd "$1" && ctest --output-on-failure --timeout 300)
}

# Our code is warning-free: here a warning fails the build.
strict=(-DCONJUGAISON_WARNINGS_AS_ERRORS=ON)

build "$repo/build" "${strict[@]}"
run_tests "$repo/build"
echo "== Sanitizer build (address, undefined behaviour, leaks)"
build "$repo/build-asan" -DCMAKE_BUILD_TYPE=Debug -DCONJUGAISON_SANITIZE=ON "${strict[@]}"
run_tests "$repo/build-asan"

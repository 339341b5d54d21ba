#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds Conjugaison and runs every test twice: in the ordinary build,
# then in an AddressSanitizer + UndefinedBehaviorSanitizer build (leaks included). Widget tests
# run on Qt's offscreen platform; each end-to-end test starts a private Xvfb of its own.
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
install_missing "${run_packages[@]}" "${test_packages[@]}"

# Our code is warning-free: in these builds (CMakePresets.json) a warning fails the build.
build developer
(cd "$repo" && ctest --preset developer)
echo "== Sanitizer build (address, undefined behaviour, leaks)"
build asan
(cd "$repo" && ctest --preset asan)

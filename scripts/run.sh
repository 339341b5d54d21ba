#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds Conjugaison and starts it.
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
install_missing "${run_packages[@]}"
[ -f "$repo/build/CMakeCache.txt" ] || configure default
cmake --build "$repo/build" --target conjugaison --parallel "$(nproc)" -- --quiet
exec "$repo/build/conjugaison"

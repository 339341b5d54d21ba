#!/usr/bin/env bash
# Installs what is missing, builds Conjugaison and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${run_packages[@]}"
build "$repo/build"
exec "$repo/build/conjugaison"

#!/usr/bin/env bash
# Installs what is missing, builds Conjugaison and runs every test: the widget tests on Qt's
# offscreen platform, the end-to-end ones on a private Xvfb server.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${run_packages[@]}" "${test_packages[@]}"
build "$repo/build"
cd "$repo/build"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" ctest --output-on-failure --timeout 300

#!/usr/bin/env bash
# Installs what is missing, builds Conjugaison and runs every test twice: in the ordinary build,
# then in an AddressSanitizer + UndefinedBehaviorSanitizer build (leaks included). Widget tests
# run on Qt's offscreen platform, end-to-end ones on a private Xvfb server.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${run_packages[@]}" "${test_packages[@]}"

run_tests() {
    (cd "$1" && xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
        ctest --output-on-failure --timeout 300)
}

build "$repo/build"
run_tests "$repo/build"
echo "== Sanitizer build (address, undefined behaviour, leaks)"
build "$repo/build-asan" -DCMAKE_BUILD_TYPE=Debug -DCONJUGAISON_SANITIZE=ON
run_tests "$repo/build-asan"

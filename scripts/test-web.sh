#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The browser build, tested in the Debian 13 chroot of scripts/build-web.sh (needs root or sudo;
# builds the Qt if missing): the site is built, or with DIST taken from a release's web zip
# (scripts/release.sh), served on this machine's loopback and used as a learner would in each of
# Debian's browser engines, chromium and firefox-esr headless and WebKitGTK's MiniBrowser on an X
# server of its own (tests/web/in_browser.py: each window compared with the Linux program's, not
# an error in the console, a start offline); heard through the Orca screen reader in chromium and
# in firefox-esr (tests/web/with_orca.py); then, in chromium, used on an emulated phone and
# tablet, installed and offline (tests/web/on_phone.py), loaded slowly, from servers that
# compress, and with what can go wrong (tests/web/loading.py), and behind the static servers
# hosts run, through a second release and the faults a host can bring (tests/web/hosting.py).
# Screenshots and Orca's log go to build-web/browser/.
#   scripts/test-web.sh [DIST]
#   scripts/test-web.sh --tools-only    only what the tests need that Debian lacks (npm's serve)
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=scripts/lib/web-qt.sh
source "$repo/scripts/lib/web-qt.sh"
tools_only=0
[ "${1:-}" = --tools-only ] && tools_only=1 && shift
dist="${1:+$(realpath "$1")}"
[ "$tools_only" -eq 1 ] && set -- --tools-only
run_in_web_chroot "$repo/scripts/test-web.sh" "$@"

serve="$(web_serve)"
[ "$tools_only" -eq 1 ] && exit 0

site="$repo/build-web/site"
if [ -n "$dist" ]; then
    site="$(mktemp -d)"
    trap 'rm -rf "$site"' EXIT
    (cd "$site" && unzip -q "$dist"/conjugaison-*-web.zip)
    site="$(echo "$site"/conjugaison-*-web)"
else
    "$repo/scripts/build-web.sh" --strict
fi
# The Linux program of the same commit (Debian 13's Qt 6.8), whose windows the browser's are
# compared with, and the X11 helper that finds them by title.
linux="$repo/build-web-linux"
[ -f "$linux/CMakeCache.txt" ] ||
    cmake -S "$repo" -B "$linux" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$linux" --target conjugaison xwin button_table_files -- --quiet
shots="$repo/build-web/browser"
rm -rf "$shots"
bash "$repo/tests/web/linux_look.sh" "$linux/conjugaison" "$linux/tests/xwin" "$shots"
for engine in chromium firefox; do
    /usr/bin/python3 "$repo/tests/web/in_browser.py" "$engine" "$site" "$shots" "$linux"
done
# Debian 13's WebKitGTK (2.52) at times aborts its page's process as it first paints, in Skia's
# shader compiler, which misreads a number of its own built-in source ("Unable to load module
# sksl_...", or "integer is too large: 255" in a runtime effect), whatever the page: a run that
# ends so is said, and run again, three at most.
for attempt in 1 2 3; do
    if bash "$repo/tests/e2e/with_x.sh" /usr/bin/python3 "$repo/tests/web/in_browser.py" webkit "$site" \
        "$shots" "$linux" 2>&1 | tee "$shots/webkit-run.txt"; then
        break
    fi
    if [ "$attempt" -eq 3 ] || ! grep -q 'ThirdParty/skia/.*fatal error' "$shots/webkit-run.txt"; then
        exit 1
    fi
    echo "WebKit's page process aborted in Skia's shader compiler (run $attempt of 3): again"
done
for browser in chromium firefox; do
    bash "$repo/tests/e2e/with_x.sh" /usr/bin/python3 "$repo/tests/web/with_orca.py" "$browser" "$site" "$shots"
done
/usr/bin/python3 "$repo/tests/web/on_phone.py" "$site" "$shots"
/usr/bin/python3 "$repo/tests/web/loading.py" "$site" "$shots"
/usr/bin/python3 "$repo/tests/web/hosting.py" "$site" "$shots" "$serve"

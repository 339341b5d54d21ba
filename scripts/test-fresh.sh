#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The README's test command as a new developer meets it: on the smallest Debian a container or a
# minimal cloud image gives (mmdebstrap's apt variant: the essential packages and apt, no time
# zone data, no locale), git installed and this repository's HEAD cloned. Then the
# end-to-end tests again, two at a time, five times over, in both builds: each test owns its X
# server, compositor and bus, so they must pass side by side.
#   scripts/test-fresh.sh [RELEASE...]    (root; bookworm for Debian 12, trixie for Debian 13;
#                                          every release the program supports by default)
# The minimal chroots and the downloaded packages are cached under CONJUGAISON_CACHE (default
# /var/cache/conjugaison); each run works in a new copy, removed afterwards.
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=scripts/lib/chroot.sh
source "$repo/scripts/lib/chroot.sh"
become_root "$0" "$@"
[ $# -gt 0 ] || set -- "${debian_releases[@]}"

fresh=
cleanup() {
    [ -z "$fresh" ] || remove_chroot "$fresh"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

for release in "$@"; do
    started=$SECONDS
    echo "== Debian $release: the test command in a fresh chroot, from a git clone"
    fresh="$(copy_chroot "$release" "fresh-$$" apt)"
    # Downloaded packages are kept between runs; what is installed is not.
    mkdir -p "$apt_cache/$release"
    in_chroot "$fresh" --bind "$apt_cache/$release" /var/cache/apt/archives --bind "$repo" /origin \
        "apt-get update -qq && apt-get install -y -qq git >/dev/null &&
         git clone --quiet /origin /root/src && cd /root/src && ./scripts/test.sh &&
         for build in build build-asan; do
             echo \"== The end-to-end tests two at a time, five times over (\$build)\"
             (cd \$build && ctest -L e2e -j2 --repeat until-fail:5 --output-on-failure --timeout 300)
         done" </dev/null
    remove_chroot "$fresh"
    fresh=
    echo "Debian $release took $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"
done

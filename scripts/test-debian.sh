#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The release's Debian packages (DIST, made by scripts/release.sh), checked with Debian's own
# tools on each release they are built for:
#   lintian      the source package and the binary package, pedantic tags included
#   autopkgtest  debian/tests against the installed package, in a minimal image of the release
#   piuparts     install and purge with nothing left behind; on Debian 13 also the upgrade from
#                the Debian 12 package, served from a local repository
#   reprotest    the package built twice from its source, the second time with another build
#                path, time, file order, locale, time zone, umask, CPU count and environment
# Images and chroots are cached (scripts/lib/images.sh, scripts/lib/chroot.sh). The logs stay in
# build-debian/tests.
#   scripts/test-debian.sh [DIST]      root or sudo; DIST defaults to dist/
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=scripts/lib/debian-package.sh
source "$repo/scripts/lib/debian-package.sh"
become_root "$0" "$@"
dist="$(realpath "${1:-$repo/dist}")"
version="$(project_version)"
install_missing lintian autopkgtest piuparts dpkg-dev uidmap
logs="$repo/build-debian/tests"
rm -rf "$logs"
mkdir -p "$logs"
work="$(mktemp -d /var/tmp/conjugaison-debian-test.XXXXXX)"
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# checked NAME COMMAND...: runs a tool with its output in $logs/NAME.log, and shows the end of it
# when the tool fails.
checked() {
    local name="$1"
    shift
    "$@" >"$logs/$name.log" 2>&1 || {
        tail -n 40 "$logs/$name.log"
        echo "FAIL: $name (the whole log: $logs/$name.log)"
        exit 1
    }
}

dsc="$(debian_source "$dist/conjugaison-$version.tar.gz" "$work/source")"
source_tree="$work/source/conjugaison-$version"
checked lintian-source lintian --pedantic --fail-on error,warning,pedantic "$dsc"
echo "PASS: lintian --pedantic on the source package: no tag"

for release in "${debian_releases[@]}"; do
    number="$(debian_number "$release")"
    deb="$dist/conjugaison_${version}+deb${number}_amd64.deb"
    [ -f "$deb" ] || { echo "FAIL: no package for Debian $number in $dist: make it with scripts/release.sh"; exit 1; }
    echo "== $(basename "$deb") on Debian $release"
    checked "lintian-$release" lintian --pedantic --fail-on error,warning,pedantic "$deb"
    echo "PASS: lintian --pedantic: no tag"

    image="$(debian_image "$release" minbase)"
    checked "autopkgtest-$release" autopkgtest --setup-commands="$dpkg_unsafe_io" --apt-upgrade \
        --summary-file="$logs/autopkgtest-$release.summary" "$deb" "$source_tree/" -- \
        unshare --release "$release" --tarball "$image"
    sed 's/^/autopkgtest: /' "$logs/autopkgtest-$release.summary"

    piuparts=(--basetgz="$image" --distribution="$release" --mirror="$debian_mirror main")
    # Debian 13's debconf leaves this folder after any purge; its piuparts knows, Debian 12's not.
    piuparts+=(--ignore=/var/cache/debconf/tmp.ci/)
    if [ "$release" != "${debian_releases[0]}" ]; then
        # The package of the release before, in a repository that apt installs it from first.
        previous="${debian_releases[0]}"
        mkdir -p "$work/repository"
        cp "$dist/conjugaison_${version}+deb$(debian_number "$previous")_amd64.deb" "$work/repository/"
        (cd "$work/repository" && dpkg-scanpackages . /dev/null >Packages 2>/dev/null)
        piuparts+=(--bindmount="$work/repository" --extra-repo="deb [trusted=yes] file://$work/repository ./")
    fi
    checked "piuparts-$release" piuparts "${piuparts[@]}" "$deb"
    grep -o 'PASS: .*' "$logs/piuparts-$release.log" | sed 's/^/piuparts: /'

    # reprotest builds in a chroot of the release, with the build dependencies installed first;
    # the tests, which the package build above ran, are not run again for each of its builds.
    chroot="$(reprotest_chroot "$release")"
    rm -rf "$chroot/src"
    mkdir -p "$chroot/src"
    cp "$dsc" "$work/source/"conjugaison_*.tar.xz "$chroot/src/"
    checked "reprotest-$release" in_chroot "$chroot" --bind "$apt_cache/$release" /var/cache/apt/archives \
        "apt-get update -qq && apt-get build-dep -y -qq /src/$(basename "$dsc") >/dev/null &&
         cd /src && DEB_BUILD_OPTIONS=nocheck reprotest --verbosity 1 --vary=-user_group,-domain_host --min-cpus=2 $(basename "$dsc") -- null"
    sed -n 's/^INFO:reprotest:build "experiment-1": /reprotest: the second build: /p; /^No differences/p' \
        "$logs/reprotest-$release.log"
done

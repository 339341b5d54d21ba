#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Makes every file of a release, from the commit checked out, into dist/ (or OUT):
#   conjugaison-<version>.tar.gz             the source: `git archive` of the commit
#   conjugaison_<version>+deb12_amd64.deb    the Debian 12 package, built by sbuild in a Debian 12
#                                            image (its -dbgsym package, .buildinfo and .changes
#                                            stay in build-debian/bookworm)
#   conjugaison_<version>+deb13_amd64.deb    the same for Debian 13 (build-debian/trixie)
#   conjugaison-setup-<version>.exe          the Windows installer and the portable program, built
#   conjugaison-<version>-portable.zip       in the Windows chroot of scripts/build-windows.sh
#   conjugaison-<version>-web.zip            the program for the browser, as static files, built
#                                            in the chroot of scripts/build-web.sh
#   SHA256SUMS                               the checksum of each
# Every binary is built from that source archive, the Windows and browser ones unpacked at the same
# path in their chroot, with SOURCE_DATE_EPOCH set to the commit's time: building the same commit again, from another clone,
# at another time, gives the same bytes. The version is the project's (CMakeLists.txt).
#   scripts/release.sh [OUT]      root or sudo; the images, chroots and cross-built Qts are made if
#                                 missing
#   scripts/release.sh --without-debian-packages [OUT]
#                                 all but the two .deb files: for scripts/test-reproducible.sh's
#                                 second build, as reprotest (scripts/test-debian.sh) builds the
#                                 Debian packages twice itself, under more variations
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# shellcheck source=scripts/lib/windows-qt.sh
source "$repo/scripts/lib/windows-qt.sh"
# shellcheck source=scripts/lib/web-qt.sh
source "$repo/scripts/lib/web-qt.sh"
# shellcheck source=scripts/lib/debian-package.sh
source "$repo/scripts/lib/debian-package.sh"
become_root "$0" "$@"
debian_packages=yes
[ "${1:-}" != --without-debian-packages ] || {
    debian_packages=no
    shift
}
out="$(realpath -m "${1:-$repo/dist}")"
umask 022
export LC_ALL=C.UTF-8 TZ=UTC

if [ -n "$(git -C "$repo" status --porcelain)" ]; then
    echo "$repo has changes not committed; a release is made from a commit:" >&2
    git -C "$repo" status --short >&2
    exit 1
fi
commit="$(git -C "$repo" rev-parse HEAD)"
epoch="$(git -C "$repo" log -1 --format=%ct)"
version="$(project_version)"
[ -n "$version" ] || { echo "no version in CMakeLists.txt" >&2; exit 1; }
started=$SECONDS
echo "Conjugaison $version, commit $commit, into $out"

install_missing git
# One release at a time on this machine: the builds share their chroots.
mkdir -p "$chroot_cache"
exec 9>"$chroot_cache/.release.lock"
flock 9

rm -rf "$out"
mkdir -p "$out"
source_archive="$out/conjugaison-$version.tar.gz"
git -C "$repo" -c tar.umask=0022 archive --format=tar --prefix="conjugaison-$version/" "$commit" | gzip -9n >"$source_archive"

# build_in CHROOT [--bind SOURCE TARGET]... -- COMMAND: unpacks the source archive afresh into
# /build of the chroot and runs COMMAND in its folder, with the release's time.
build_in() {
    local dir="$1"
    shift
    local binds=()
    while [ "$1" != -- ]; do
        binds+=("$1")
        shift
    done
    shift
    in_chroot "$dir" "${binds[@]}" "umask 022; rm -rf /build && mkdir /build && tar -xzf - -C /build &&
        cd /build/conjugaison-$version && export SOURCE_DATE_EPOCH=$epoch TZ=UTC && $*" <"$source_archive"
}

for release in "${debian_releases[@]}"; do
    [ "$debian_packages" = yes ] || break
    echo "-- The Debian package for Debian $release, built by sbuild"
    build_debian_package "$source_archive" "$release" "$epoch" "$repo/build-debian/$release"
    cp "$repo/build-debian/$release/conjugaison_$version+deb$(debian_number "$release")_"*.deb "$out/"
done

echo "-- The Windows installer and portable zip"
"$repo/scripts/build-windows.sh" --qt-only
dir="$(windows_chroot)"
mkdir -p "$apt_cache/$cross_release"
build_in "$dir" --bind "$cross_cache/windows" "$windows_qt_mount" \
    --bind "$apt_cache/$cross_release" /var/cache/apt/archives -- \
    CONJUGAISON_IN_CHROOT=windows CONJUGAISON_CACHE="$cross_cache" ./scripts/build-windows.sh >/dev/null
cp "$dir/build/conjugaison-$version/build-windows/conjugaison-setup-$version.exe" \
    "$dir/build/conjugaison-$version/build-windows/conjugaison-$version-portable.zip" "$out/"

echo "-- The web zip"
"$repo/scripts/build-web.sh" --qt-only
dir="$(web_chroot)"
build_in "$dir" --bind "$cross_cache/web" "$web_qt_mount" \
    --bind "$apt_cache/$cross_release" /var/cache/apt/archives -- \
    CONJUGAISON_IN_CHROOT=web CONJUGAISON_CACHE="$cross_cache" ./scripts/build-web.sh >/dev/null
cp "$dir/build/conjugaison-$version/build-web/conjugaison-$version-web.zip" "$out/"

(cd "$out" && sha256sum -- conjugaison* >SHA256SUMS)
echo "Release $version made in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s:"
(cd "$out" && ls -l && cat SHA256SUMS)

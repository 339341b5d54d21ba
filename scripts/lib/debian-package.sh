# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2154 # sourced after common.sh, whose settings it uses
#
# The Debian package, built with Debian's own tools from a source archive of the project
# (`git archive`, which holds debian/). Sourced after common.sh; needs root.
#   debian_source ARCHIVE DIR       unpacks ARCHIVE into DIR and makes the source package there;
#                                   prints the path of its .dsc
#   build_debian_package ARCHIVE RELEASE EPOCH OUT
#                                   builds the binary packages for RELEASE with sbuild, in a fresh
#                                   image of that release, into OUT
#   reprotest_chroot RELEASE        prints the path of a chroot of RELEASE with reprotest, made once
# shellcheck source=scripts/lib/images.sh
source "$repo/scripts/lib/images.sh"
# shellcheck source=scripts/lib/chroot.sh
source "$repo/scripts/lib/chroot.sh"

debian_source() {
    local archive="$1" dir="$2"
    install_missing dpkg-dev
    mkdir -p "$dir"
    tar -xzf "$archive" -C "$dir"
    (cd "$dir" && dpkg-source --build conjugaison-*/ >/dev/null)
    ls "$dir"/conjugaison_*.dsc
}

# The binary version is the source's with +deb12 or +deb13 appended, as Debian versions a rebuild
# for one release, so that an upgrade from Debian 12 to 13 brings the package built for 13. The
# rebuild's changelog entry is dated at EPOCH (the commit's time), which dpkg-buildpackage takes
# for SOURCE_DATE_EPOCH: the same commit gives the same bytes. OUT receives the .deb, its -dbgsym
# package, the .buildinfo, the .changes and the build log.
build_debian_package() {
    local archive="$1" release="$2" epoch="$3" out="$4" work dsc image status=0
    install_missing sbuild uidmap
    image="$(debian_image "$release" buildd)"
    work="$(mktemp -d /var/tmp/conjugaison-source.XXXXXX)"
    dsc="$(debian_source "$archive" "$work")"
    rm -rf "$out"
    mkdir -p "$out"
    sbuild --chroot-mode=unshare --chroot="$image" --dist="$release" --no-run-lintian \
        --no-run-piuparts --no-run-autopkgtest --no-source-only-changes \
        --append-to-version="+deb$(debian_number "$release")" --binNMU-timestamp="$epoch" \
        --maintainer="$(sed -n 's/^Maintainer: //p' "$work"/conjugaison-*/debian/control)" \
        --build-dir="$out" "$dsc" >/dev/null || status=$?
    rm -rf "$work"
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$out"/*.build >&2
        echo "sbuild failed for Debian $release; the whole log: $(ls "$out"/*.build | head -1)" >&2
        return 1
    fi
}

# reprotest varies what it varies inside one system: a chroot of the release (scripts/lib/chroot.sh)
# with reprotest, what its variations use, and the tools every Debian build has.
reprotest_chroot() {
    local release="$1" dir
    dir="$(KEEP=1 copy_chroot "$release" reprotest)"
    if [ ! -f "$dir/.reprotest-installed" ]; then
        mkdir -p "$apt_cache/$release"
        in_chroot "$dir" --bind "$apt_cache/$release" /var/cache/apt/archives \
            "apt-get update -qq && apt-get install -y -qq --no-install-recommends reprotest disorderfs \
             faketime locales-all fakeroot build-essential" >"$dir.log" 2>&1 || {
            tail -n 20 "$dir.log" >&2
            return 1
        }
        touch "$dir/.reprotest-installed"
    fi
    echo "$dir"
}

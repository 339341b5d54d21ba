# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2154 # sourced after common.sh, whose settings it uses
#
# Debian images made by mmdebstrap, without root inside (unshare), kept under the cache and made
# again when missing. Sourced after common.sh; needs root.
#   debian_image RELEASE buildd     prints the path of an image to build packages in (sbuild)
#   debian_image RELEASE minbase    prints the path of a minimal system to test an installed
#                                   package in (autopkgtest, piuparts)
#   debian_image RELEASE apt        prints the path of the smallest system a container or a
#                                   minimal cloud image gives: the essential packages and apt, no
#                                   time zone data, no locale (the test command on a fresh system)

image_cache="$cache_root/images"

debian_image() {
    local release="$1" variant="$2" name
    case "$variant" in
    buildd) name="$release-buildd.tar" ;;
    minbase) name="$release-minbase.tar.gz" ;; # piuparts reads only a compressed tarball
    apt) name="$release-apt.tar.gz" ;;
    *) echo "unknown image variant: $variant" >&2 && return 1 ;;
    esac
    if [ ! -f "$image_cache/$name" ]; then
        install_missing mmdebstrap uidmap
        allow_unshare
        mkdir -p "$image_cache"
        echo "Making a Debian $release image ($variant) in $image_cache/$name" >&2
        # Written under another name first: an image cut short is never taken for a whole one.
        mmdebstrap --quiet --mode=unshare --variant="$variant" "$release" "$image_cache/new-$name" \
            "$debian_mirror" >"$image_cache/$release-$variant.log" 2>&1 || {
            tail -n 20 "$image_cache/$release-$variant.log" >&2
            rm -f "$image_cache/new-$name"
            return 1
        }
        mv "$image_cache/new-$name" "$image_cache/$name"
    fi
    echo "$image_cache/$name"
}

# The unshare modes of mmdebstrap, sbuild and autopkgtest map root inside onto a range of ids
# outside, which root must own.
allow_unshare() {
    grep -q '^root:' /etc/subuid && grep -q '^root:' /etc/subgid && return 0
    usermod --add-subuids 100000-165535 --add-subgids 100000-165535 root
}

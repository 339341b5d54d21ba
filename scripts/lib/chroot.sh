# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154 # sourced after common.sh, whose settings it uses; its
# variables are for the scripts that source it
#
# Debian systems to build and test in, as folders entered with chroot: each unpacked from the
# release's mmdebstrap image and cached outside the clone (CONJUGAISON_CACHE, default
# /var/cache/conjugaison). Sourced after common.sh; needs root.
# shellcheck source=scripts/lib/images.sh
source "$repo/scripts/lib/images.sh"

chroot_cache="$cache_root/chroots"
# Packages downloaded inside the chroots, one folder per release, kept between runs.
apt_cache="$cache_root/apt"

# copy_chroot RELEASE NAME [VARIANT]: prints the path of a fresh system of RELEASE to enter with
# in_chroot, unpacked from its mmdebstrap image (scripts/lib/images.sh; VARIANT, by default
# minbase, the minimal system packages are tested in); a copy of the same name kept
# from earlier is reused when KEEP=1 (its installed packages speed things up). A copy's dpkg writes
# without syncing each file (dpkg_unsafe_io in common.sh): what gets installed is the same, a third
# sooner; and no daemons start inside while packages are installed.
copy_chroot() {
    local image dir="$chroot_cache/$1-$2"
    image="$(debian_image "$1" "${3:-minbase}")"
    if [ "${KEEP:-0}" != 1 ] || [ ! -f "$dir/.complete" ]; then
        remove_chroot "$dir"
        mkdir -p "$dir"
        tar -xzf "$image" -C "$dir" --numeric-owner
        printf '#!/bin/sh\nexit 101\n' >"$dir/usr/sbin/policy-rc.d"
        chmod 755 "$dir/usr/sbin/policy-rc.d"
        chroot "$dir" /bin/sh -c "$dpkg_unsafe_io"
        touch "$dir/.complete" # a copy cut short is made again
    fi
    echo "$dir"
}

# remove_chroot DIR: deletes a chroot, but never while anything is mounted inside it.
remove_chroot() {
    [ -e "$1" ] || return 0
    unmount_chroot "$1"
    if [ -n "$(findmnt -rn -o TARGET | awk -v dir="$1/" 'index($0, dir) == 1')" ]; then
        echo "still mounted inside $1; not removing it" >&2
        return 1
    fi
    rm -rf --one-file-system "$1"
}

# unmount_chroot DIR: unmounts everything mounted below DIR, the deepest first (what an older
# script or a killed run may have left behind).
unmount_chroot() {
    local target
    findmnt -rn -o TARGET | awk -v dir="$1/" 'index($0, dir) == 1' | sort -r |
        while read -r target; do umount -l "$target"; done
}

# in_chroot DIR [--bind SOURCE TARGET]... COMMAND: runs a shell command inside DIR as root, with a
# clean environment; SOURCE is mounted at TARGET (inside DIR) meanwhile. The mounts live in a mount
# namespace of the command's own: they vanish with it however it ends, Ctrl-C included, and two
# commands in one chroot at the same time leave each other's mounts alone.
in_chroot() {
    CI="${CI:-}" unshare --mount --propagation private /bin/bash -euc '
        dir="$1"
        shift
        for m in proc sys dev dev/pts dev/shm; do
            mkdir -p "$dir/$m"
            mount --bind "/$m" "$dir/$m"
        done
        while [ "$1" = --bind ]; do
            mkdir -p "$dir$3"
            mount --bind "$2" "$dir$3"
            shift 3
        done
        cp -L /etc/resolv.conf "$dir/etc/resolv.conf" 2>/dev/null || true
        exec chroot "$dir" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            HOME=/root LANG=C.UTF-8 CI="$CI" DEBIAN_FRONTEND=noninteractive /bin/bash -c "$*"
    ' in_chroot "$@"
}

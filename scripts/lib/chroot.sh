# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Debian chroots for testing on other releases, made with debootstrap and cached outside the clone
# (CONJUGAISON_CACHE, default /var/cache/conjugaison). Sourced after common.sh; needs root.

chroot_cache="$cache_root/chroots"
chroot_mirror="${CONJUGAISON_MIRROR:-http://deb.debian.org/debian}"
# Packages downloaded inside the chroots, one folder per release, kept between runs.
apt_cache="$cache_root/apt"

# base_chroot RELEASE: prints the path of a pristine minimal chroot of RELEASE, made once.
base_chroot() {
    local dir="$chroot_cache/$1-base"
    if [ ! -f "$dir/.complete" ]; then
        remove_chroot "$dir"
        mkdir -p "$chroot_cache"
        echo "Making a minimal Debian $1 chroot in $dir" >&2
        debootstrap --variant=minbase "$1" "$dir" "$chroot_mirror" >"$chroot_cache/$1-debootstrap.log" 2>&1 || {
            tail -n 20 "$chroot_cache/$1-debootstrap.log" >&2
            return 1
        }
        # No daemons start inside the chroot while packages are installed.
        printf '#!/bin/sh\nexit 101\n' >"$dir/usr/sbin/policy-rc.d"
        chmod 755 "$dir/usr/sbin/policy-rc.d"
        touch "$dir/.complete"
    fi
    echo "$dir"
}

# copy_chroot RELEASE NAME: prints the path of a fresh copy of RELEASE's pristine chroot; a copy of
# the same name kept from earlier is reused when KEEP=1 (its installed packages speed things up).
# A copy's dpkg writes without syncing each file (dpkg_unsafe_io in common.sh): what gets
# installed is the same, a third sooner.
copy_chroot() {
    local base dir="$chroot_cache/$1-$2"
    base="$(base_chroot "$1")"
    if [ "${KEEP:-0}" != 1 ] || [ ! -f "$dir/.complete" ]; then
        remove_chroot "$dir"
        cp -a "$base" "$dir"
        chroot "$dir" /bin/sh -c "$dpkg_unsafe_io"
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

# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2034 # its variables are for the scripts that source it
#
# Sourced by every script: where the repository and the caches are, which Debian releases the
# project is built and tested on, how a script becomes root, how it installs what is missing, how it
# configures and builds. Quiet when everything is already in place.

# A failure inside $(...) stops the script too.
shopt -s inherit_errexit

# What is slow to make (images, chroots, cross-built Qts, downloaded packages) is kept here,
# outside the clone, and made again when missing.
cache_root="${CONJUGAISON_CACHE:-/var/cache/conjugaison}"
# Where every Debian system made here gets its packages.
debian_mirror="${CONJUGAISON_MIRROR:-http://deb.debian.org/debian}"
# The Debian releases the program is built and tested on, by code name, and their numbers.
debian_releases=(bookworm trixie)
debian_number() {
    case "$1" in
    bookworm) echo 12 ;;
    trixie) echo 13 ;;
    *) echo "unknown Debian release: $1" >&2 && return 1 ;;
    esac
}

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# Packages the program needs to build and run, on X11 and natively on Wayland.
run_packages=(g++ cmake ninja-build qt6-base-dev libfontconfig-dev qt6-qpa-plugins qt6-wayland
    qt6-translations-l10n libx11-dev fonts-dancingscript fonts-dejavu-core)
# And what its tests need: a real X server, input for it, the accessibility bus and a client of it,
# GTK's platform theme, a Wayland compositor with XWayland and screenshots of it, the launcher
# and licence validators, the formatter and shellcheck. And the time zones: Debian 12's weston,
# finding a display number taken, logs it with the local time and, with no /etc/localtime, loses
# the error it then looks at, so that it takes the number all the same and crashes.
test_packages=(xvfb xauth x11-utils xdotool dbus-daemon at-spi2-core python3-pyatspi qt6-gtk-platformtheme
    weston xwayland imagemagick desktop-file-utils appstream reuse clang-format shellcheck git tzdata)

# Run as root inside a throwaway system (a test chroot, an autopkgtest testbed):
# dpkg then no longer syncs each file it writes, which is a third of the time of a large install.
# What is installed is the same; only a crash of the machine meanwhile could leave it half
# written, and such a system is thrown away anyway.
dpkg_unsafe_io='echo force-unsafe-io >/etc/dpkg/dpkg.cfg.d/unsafe-io'

# The project's version, the one place it is written.
project_version() {
    sed -n 's/^project(Conjugaison VERSION \([0-9.]*\) .*/\1/p' "$repo/CMakeLists.txt"
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# become_root "$0" "$@": a script that needs root runs itself again through sudo, keeping only
# the cache's place and whether it runs in CI.
become_root() {
    [ "$(id -u)" -eq 0 ] || exec sudo --preserve-env=CONJUGAISON_CACHE,CI "$@"
}

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}" >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# configure PRESET [cmake options...]: configures the build folder of a preset of
# CMakePresets.json (build/ for default and developer, build-asan/ for asan), new or existing.
configure() {
    local preset="$1"
    shift
    (cd "$repo" && cmake --preset "$preset" --log-level=WARNING "$@" >/dev/null)
}

# build PRESET [cmake options...]: every target of that preset's folder.
build() {
    configure "$@"
    (cd "$repo" && cmake --build --preset "$1" --parallel "$(nproc)" -- --quiet)
}

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The packages of the release, as a learner gets them: the Debian 12 and Debian 13 packages from
# dist/ (made by scripts/release.sh), each checked by lintian, installed with apt-get into a clean
# chroot of its release, started on a private X server until its main window shows, then purged,
# after which nothing of it may remain. (scripts/test-fresh.sh runs the test command on both
# releases.) Needs root.
# Chroots are cached under CONJUGAISON_CACHE (default /var/cache/conjugaison): the first run makes
# them (a few minutes), later runs reuse them.
#   scripts/test-releases.sh [DIST]      (default dist/)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$repo/scripts/chroot.sh"
[ "$(id -u)" -eq 0 ] || exec sudo -E "$0" "$@"
dist="$(realpath "${1:-$repo/dist}")"
install_missing debootstrap lintian

packages="$(mktemp -d)"
test_chroot=
cleanup() {
    rm -rf "$packages"
    [ -z "$test_chroot" ] || remove_chroot "$test_chroot"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

for release in bookworm trixie; do
    case "$release" in
    bookworm) number=12 ;;
    trixie) number=13 ;;
    esac
    deb="$(cd "$dist" && ls conjugaison_*+deb${number}_*.deb 2>/dev/null)" || {
        echo "FAIL: no package for Debian $number in $dist: make the release with scripts/release.sh"
        exit 1
    }
    mkdir -p "$packages/$release"
    cp "$dist/$deb" "$packages/$release/"
    echo "-- $deb on Debian $release"
    # Debian's own checks: no error, and no warning that an override does not explain.
    if ! report="$(lintian --fail-on error,warning "$packages/$release/$deb" 2>&1)"; then
        echo "FAIL: lintian"
        echo "$report"
        exit 1
    fi
    echo "PASS: lintian reports no error and no warning"
    dpkg-deb -x "$packages/$release/$deb" "$packages/$release/root"
    if readelf -d "$packages/$release/root/usr/bin/conjugaison" | grep -Eq 'R(UN)?PATH'; then
        echo "FAIL: the packaged program carries a library search path"
        exit 1
    fi
    # The project's version, everywhere the package shows it.
    version="$(project_version)"
    metainfo="$packages/$release/root/usr/share/metainfo/org.conjugaison.Conjugaison.metainfo.xml"
    if [ "$(dpkg-deb -f "$packages/$release/$deb" Version)" != "$version+deb$number" ] ||
        ! grep -q "<release version=\"$version\"" "$metainfo" ||
        ! zcat "$packages/$release/root/usr/share/man/man1/conjugaison.1.gz" | grep -q "\"Conjugaison $version\""; then
        echo "FAIL: the package, its AppStream release or its manual page is not version $version"
        exit 1
    fi
    echo "PASS: version $version in the package, its AppStream release and its manual page"
    test_chroot="$(copy_chroot "$release" package-test)"
    cp "$packages/$release/$deb" "$test_chroot/tmp/"
    in_chroot "$test_chroot" --bind "$apt_cache/$release" /var/cache/apt/archives "bash -s" <<'CHROOT'
set -euo pipefail
apt-get update -qq
# What the check itself uses, installed first so that it is not counted as the package's.
apt-get install -y -qq --no-install-recommends xvfb xauth x11-utils >/dev/null
installed() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort; }
installed >/tmp/before
apt-get install -y -qq /tmp/conjugaison_*.deb >/dev/null
[ -x /usr/bin/conjugaison ] || { echo "FAIL: /usr/bin/conjugaison was not installed"; exit 1; }
dpkg -L conjugaison >/tmp/files
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp -noreset" bash -c '
    QT_QPA_PLATFORM=xcb conjugaison 2>/tmp/stderr & pid=$!
    for _ in $(seq 100); do
        xwininfo -root -tree | grep -q "\"la conjugaison\"" && break
        sleep 0.1
    done
    xwininfo -root -tree | grep -q "\"la conjugaison\"" || { echo "FAIL: no main window"; cat /tmp/stderr; exit 1; }
    kill "$pid"
    echo "PASS: the installed program showed its main window"'
# Whatever it pulled in goes with it, packages that came in as recommendations included.
apt-get purge -y -qq --autoremove -o APT::AutoRemove::RecommendsImportant=false \
    -o APT::AutoRemove::SuggestsImportant=false conjugaison >/dev/null
while read -r f; do
    [ -d "$f" ] || [ ! -e "$f" ] || { echo "FAIL: left behind: $f"; exit 1; }
done </tmp/files
# What it depends on or recommends goes too. Deeper down, apt keeps what it deems part of the
# system (on Debian 13: systemd, adduser and what they want): listed, not counted against it.
wanted=" $(dpkg-deb -f /tmp/conjugaison_*.deb Depends Recommends | sed 's/([^)]*)//g; s/[:,|]/ /g' |
    awk '{ for (i = 1; i <= NF; i++) if ($i !~ /^(Depends|Recommends)$/) printf "%s ", $i }')"
for p in $(comm -13 /tmp/before <(installed)); do
    case "$wanted" in
    *" ${p%:*} "* | *" ${p%t64} "* | libqt6* | qt6-*)
        echo "FAIL: $p, which the package brought in, is still installed"
        exit 1
        ;;
    esac
    echo "(kept by apt as part of the system: $p)"
done
left=$(find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /tmp -o -path /var/cache/apt/archives \) -prune -o \
    -iname '*conjugaison*' -print)
[ -z "$left" ] || { echo "FAIL: left behind: $left"; exit 1; }
dpkg -s conjugaison >/dev/null 2>&1 && { echo "FAIL: still known to dpkg"; exit 1; }
echo "PASS: purged, nothing left"
CHROOT
    remove_chroot "$test_chroot"
    test_chroot=
done

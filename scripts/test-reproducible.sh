#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The release, made twice: by scripts/release.sh here (into dist/, which stays), and again from a
# fresh git clone of the same commit at another path, some minutes later. Every file must be the
# same, byte for byte; where one is not, diffoscope shows how the two differ. The second build
# leaves out the Debian packages: reprotest builds those twice (scripts/test-debian.sh), the second
# time with another path, time, file order, locale, umask and more.
#   scripts/test-reproducible.sh      root or sudo
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
become_root "$0" "$@"
other="$(mktemp -d /var/tmp/conjugaison-again.XXXXXX)"
trap 'rm -rf "$other"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

"$repo/scripts/release.sh" "$repo/dist"
install_missing git
git clone -q --no-hardlinks "$repo" "$other/clone"
git -C "$other/clone" checkout -q "$(git -C "$repo" rev-parse HEAD)"
"$other/clone/scripts/release.sh" --without-debian-packages "$other/dist"

echo "== The two releases, file by file"
if ! diff <(cd "$repo/dist" && for f in *; do [[ $f == *.deb ]] || echo "$f"; done) <(cd "$other/dist" && ls); then
    echo "FAIL: the two releases are not the same files"
    exit 1
fi
grep -v '\.deb$' "$repo/dist/SHA256SUMS" >"$other/first-sums"
differ=()
for f in $(cd "$other/dist" && ls); do
    first="$repo/dist/$f"
    [ "$f" = SHA256SUMS ] && first="$other/first-sums"
    if cmp -s "$first" "$other/dist/$f"; then
        echo "same: $f"
    else
        echo "DIFFERENT: $f"
        differ+=("$f")
    fi
done
[ ${#differ[@]} -eq 0 ] && {
    echo "PASS: both builds of the release are byte for byte the same (the .deb files: reprotest)"
    exit 0
}
install_missing diffoscope libarchive-tools unzip xz-utils binutils-multiarch
for f in "${differ[@]}"; do
    [ "$f" = SHA256SUMS ] && continue
    timeout 900 diffoscope --text - --max-report-size 400000 "$repo/dist/$f" "$other/dist/$f" || true
done
echo "FAIL: ${differ[*]} differ between the two builds"
exit 1

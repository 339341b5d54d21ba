#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every shell script of ours passes shellcheck at its warning level, the files it sources followed.
#   shell_checked.sh SHELLCHECK SOURCE_DIR
set -euo pipefail
shopt -s inherit_errexit
shellcheck="$1"
cd "$2"
mapfile -t scripts < <(git ls-files -co --exclude-standard '*.sh' .ci/run debian/tests/*)
mapfile -t scripts < <(for f in "${scripts[@]}"; do
    case "$f" in
    *.sh | .ci/run) echo "$f" ;;
    *) head -n 1 "$f" | grep -q '^#!.*\(ba\)\?sh' && echo "$f" ;;
    esac
done)
"$shellcheck" --external-sources --severity=warning "${scripts[@]}"
echo "PASS: ${#scripts[@]} shell scripts, no warning ($("$shellcheck" --version | sed -n 's/^version: //p'))"

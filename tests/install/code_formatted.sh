#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every C++ file of ours is formatted as the committed .clang-format says, by the clang-format
# version the style was made with (named in .clang-format). Another version lays out some lines
# differently without anything being wrong, so there the check is skipped (ctest: exit 77), not
# failed.   code_formatted.sh CLANG_FORMAT SOURCE_DIR
set -euo pipefail
shopt -s inherit_errexit
clang_format="$1"
cd "$2"
made_with=$(sed -n 's/^# Checked with clang-format \([0-9]*\).*/\1/p' .clang-format)
[ -n "$made_with" ] || { echo "FAIL: .clang-format names no clang-format version"; exit 1; }
installed=$("$clang_format" --version | sed -n 's/.*clang-format version \([0-9]*\).*/\1/p')
if [ "$installed" != "$made_with" ]; then
    echo "skipped: clang-format ${installed:-of unknown version}, style made with $made_with"
    exit 77
fi
git ls-files -z -co --exclude-standard '*.cpp' '*.h' | xargs -0 "$clang_format" --dry-run --Werror
echo "PASS: every C++ file is formatted (clang-format $installed)"

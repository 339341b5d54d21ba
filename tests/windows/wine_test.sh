#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs one test built for Windows under wine and prints its log.
#   wine_test.sh TEST.exe [test arguments]
# A test started from a Linux shell has no Windows console under wine, and QtTest then sends its
# log to the debugger instead of standard output; so it writes the log to a file, printed here.
# The test is stopped a little before ctest's own limit, so that what it logged is still shown.
set -u
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
timeout 110 wine "$1" -o "Z:${log//\//\\},txt" "${@:2}"
status=$?
# Wine lacks the per-window DPI call Qt makes for every window; Windows 10 and 11 have it.
grep -v "EnableNonClientDpiScaling() failed" "$log"
[ "$status" = 124 ] && echo "wine_test.sh: stopped after 110 s"
exit "$status"

# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the tests that drive the real program on an X server. Without one they are skipped
# (exit 77, which CTest reports as skipped), except in CI, where a missing server is a failure.
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
    if [ "${CI:-}" = true ]; then
        echo "FAIL: no X server in DISPLAY='${DISPLAY:-}' (scripts/test.sh starts one with xvfb-run)"
        exit 1
    fi
    echo "SKIP: no X server in DISPLAY='${DISPLAY:-}'; run the tests through scripts/test.sh"
    exit 77
fi

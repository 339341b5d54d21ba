#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Linux program's windows, for the browser's to be compared with (tests/web/in_browser.py):
# walked on a private X server with a window manager, as the Windows comparison walks them.
#   linux_look.sh PROGRAM XWIN OUTPUT_DIR
# leaves OUTPUT_DIR/linux-*.png (tests/look/walk.sh).
# shellcheck source=scripts/lib/session.sh
source "$(dirname "$0")/../../scripts/lib/session.sh"
# shellcheck source=tests/look/walk.sh
source "$(dirname "$0")/../look/walk.sh"
start_x
start_window_manager
walk "$3" "$2" linux env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 "$1"

# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2154 # sourced after scripts/lib/session.sh, whose variables it uses
#
# Sourced after scripts/lib/session.sh: a private Xvfb with a window manager and one wine server in a
# fresh wine prefix under $e2e_work, all ended however the caller ends.
export WINEPREFIX="$e2e_work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
start_x
# A desktop has a window manager, and wine relies on one: without it, wine waits two seconds for
# every window it shows or hides to change state, and the tests crawl.
start_window_manager
# One wine server for the whole run: by default it stops three seconds after its last program ends
# and the next one starts a new server, reading the registry back from disk meanwhile. It is no
# child of ours: `wineserver -k` ends the server of this prefix when the run ends.
mkdir -p "$WINEPREFIX"
at_exit wineserver -k
wineserver -p
wineboot --init >/dev/null 2>&1

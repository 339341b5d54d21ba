# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2154 # sourced after common.sh, whose settings it uses
#
# Sourced by the benchmark scripts after scripts/common.sh: builds the programs and the probe,
# starts a private Xvfb and session bus, and ends them however the benchmark ends (the end-to-end
# tests' helpers, scripts/lib/session.sh). Leaves $work, a scratch folder (kept with KEEP_E2E_WORK=1).
install_missing "${run_packages[@]}" xvfb dbus-daemon libxdamage-dev libxtst-dev
build bench

# shellcheck source=scripts/lib/session.sh
source "$repo/scripts/lib/session.sh"
work="$e2e_work"
start_x
# The bus writes its address to the descriptor once it accepts connections.
spawn bus dbus-daemon --session --nofork --print-address=3 3>"$work/bus-address"
wait_for 10 "the session bus's start" grep -q . "$work/bus-address"
DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus-address")"
export DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR="$work"

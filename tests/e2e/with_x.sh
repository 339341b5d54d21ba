#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a test on an X server of its own, which ends with it:
#   with_x.sh COMMAND [ARGUMENTS...]
# The test runs in a process group of its own, so that anything it leaves running (a bus daemon
# started on demand, say) is ended with the server.
# shellcheck source=scripts/lib/session.sh
source "$(dirname "$0")/../../scripts/lib/session.sh"
start_x
setsid "$@" </dev/null &
e2e_pids+=("$!")
wait "$!"

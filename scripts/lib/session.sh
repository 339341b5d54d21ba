# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2034 # its variables are for the scripts that source it
#
# Sourced by the end-to-end scripts. Each test owns what it starts: a work folder, its own X
# server, and every process it starts through `spawn`. All of it is ended when the test ends, by
# success, failure, Ctrl-C or a TERM from ctest, so tests can run side by side and leave nothing.
#
#   spawn NAME COMMAND...      starts COMMAND in the background, in a process group of its own
#                              (so that whatever it starts in turn goes with it); output goes to
#                              $e2e_work/NAME.log; its PID is left in $spawned
#   start_x [SCREEN]           a private Xvfb; exports DISPLAY once the server accepts clients
#   start_window_manager       openbox on that server, once it manages the screen
#   wait_for SECONDS WHAT CMD  runs CMD until it succeeds; fails with "WHAT never happened"
#   wait_exit PID SECONDS      waits for a spawned process to end; its status in $exit_status
#   fail MESSAGE               prints FAIL and the logs' last lines, and ends the test
#   at_exit COMMAND...         runs COMMAND first when the test ends (for a daemon that is not a
#                              child, such as a persistent wine server)
set -euo pipefail
shopt -s inherit_errexit

e2e_work="$(mktemp -d)"
e2e_pids=()
e2e_exit_commands=()

at_exit() { e2e_exit_commands+=("$*"); }

e2e_cleanup() {
    local status=$? pid command _
    trap - EXIT INT TERM
    for command in "${e2e_exit_commands[@]}"; do
        eval "$command" || true
    done
    for pid in "${e2e_pids[@]}"; do
        kill -TERM -- "-$pid" 2>/dev/null || true
    done
    for pid in "${e2e_pids[@]}"; do
        for _ in $(seq 250); do
            kill -0 -- "-$pid" 2>/dev/null || break
            sleep 0.02
        done
        kill -KILL -- "-$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    if [ -n "${KEEP_E2E_WORK:-}" ]; then
        echo "kept $e2e_work"
    else
        rm -rf "$e2e_work"
    fi
    exit "$status"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# On standard error, so that a failure inside $(...) is still shown.
fail() {
    local log
    {
        echo "FAIL: $*"
        for log in "$e2e_work"/*.log; do
            [ -s "$log" ] || continue
            echo "--- last lines of $(basename "$log")"
            tail -n 15 "$log"
        done
    } >&2
    exit 1
}

spawn() {
    local name="$1"
    shift
    setsid "$@" >"$e2e_work/$name.log" 2>&1 </dev/null &
    spawned=$!
    e2e_pids+=("$spawned")
}

# Milliseconds on the wall clock ($SECONDS counts whole seconds: a deadline of one second could
# come a moment after it was set).
now_ms() {
    local microseconds=${EPOCHREALTIME//[!0-9]/}
    echo $((microseconds / 1000))
}

wait_for() {
    local seconds="$1" what="$2" deadline
    shift 2
    deadline=$(($(now_ms) + seconds * 1000))
    until "$@"; do
        [ "$(now_ms)" -lt "$deadline" ] || fail "$what never happened (waited $seconds s)"
        sleep 0.02
    done
}

wait_exit() {
    local pid="$1" seconds="$2" deadline
    deadline=$(($(now_ms) + seconds * 1000))
    while kill -0 "$pid" 2>/dev/null; do
        [ "$(now_ms)" -lt "$deadline" ] || fail "process $pid still running after $seconds s"
        sleep 0.01
    done
    exit_status=0
    wait "$pid" || exit_status=$?
}

# Without Xvfb the end-to-end tests are skipped (ctest shows 77 as skipped), except in CI, where
# that is a failure: scripts/test.sh installs it.
require_xvfb() {
    command -v Xvfb >/dev/null && return 0
    if [ "${CI:-}" = true ]; then
        echo "FAIL: Xvfb is not installed (scripts/test.sh installs it)"
        exit 1
    fi
    echo "SKIP: Xvfb is not installed; run the tests through scripts/test.sh"
    exit 77
}

start_x() {
    require_xvfb
    # Each X server on a display number of its own: the first from 1 up whose lock file,
    # /tmp/.XN-lock, Xvfb can make and whose sockets are free; Xvfb makes the lock itself, all at
    # once, so that two servers started together never share a number, and a compositor's
    # XWayland, which picks its number by the lock files, never takes ours. (Xvfb's -displayfd
    # picks a number by the sockets alone and makes no lock: weston's XWayland then took the same
    # number, and crashed.) Xvfb never resets: by default an X server starts over whenever its last
    # client leaves, and a client connecting meanwhile, such as the next program a test starts, is
    # refused.
    local number pid deadline lock
    for ((number = 1; number < 200; number++)); do
        [ -e "/tmp/.X$number-lock" ] && continue
        setsid Xvfb ":$number" -screen 0 "${1:-1280x1024x24}" -nolisten tcp -noreset \
            >"$e2e_work/xvfb.log" 2>&1 </dev/null &
        pid=$!
        e2e_pids+=("$pid")
        deadline=$(($(now_ms) + 20000))
        # Ours once its lock names it and its socket is there; another's lock, or ours gone, and
        # the number was taken meanwhile: the next one.
        while kill -0 "$pid" 2>/dev/null; do
            lock=
            [ -e "/tmp/.X$number-lock" ] && lock="$(tr -d ' \n' <"/tmp/.X$number-lock" 2>/dev/null || true)"
            if [ -n "$lock" ] && [ "$lock" != "$pid" ]; then
                kill "$pid" 2>/dev/null || true
                break
            fi
            if [ "$lock" = "$pid" ] && [ -S "/tmp/.X11-unix/X$number" ]; then
                export DISPLAY=":$number"
                return 0
            fi
            [ "$(now_ms)" -lt "$deadline" ] || fail "the X server on :$number never started (waited 20 s)"
            sleep 0.02
        done
        wait "$pid" 2>/dev/null || true
        unset 'e2e_pids[-1]'
    done
    fail "no free X display number below 200"
}

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

start_window_manager() {
    spawn openbox openbox --sm-disable
    wait_for 20 "the window manager's start" window_manager_running
}

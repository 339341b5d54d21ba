#!/usr/bin/env bash
# Starts the real program on the X server in $DISPLAY: exactly one window comes up, the main window
# found by its title; closing it from the title bar ends the program with status 0 within a second.
set -u
app="$1"
xwin="$2"
[ -n "${DISPLAY:-}" ] || { echo "no X server: run under xvfb-run"; exit 1; }

fail() {
    echo "FAIL: $*"
    kill "$pid" 2>/dev/null
    exit 1
}

"$app" &
pid=$!
"$xwin" wait-mapped "la conjugaison" 10000 >/dev/null || fail "main window never mapped"
sleep 0.3 # let anything else that would come up come up
[ "$("$xwin" mapped-count)" = 1 ] || fail "expected one mapped window, saw $("$xwin" mapped-count)"

"$xwin" close "la conjugaison" || fail "could not ask the main window to close"
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
done
kill -0 "$pid" 2>/dev/null && fail "still running a second after the main window was closed"
wait "$pid"
status=$?
[ "$status" = 0 ] || fail "exit status $status"
echo "PASS: one main window at start, clean exit on close"

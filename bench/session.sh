# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the benchmark scripts after scripts/common.sh: builds the programs and the probe,
# starts a private Xvfb and session bus, and ends them on exit. Leaves $work, a scratch folder.
install_missing "${run_packages[@]}" xvfb xauth dbus-daemon libxdamage-dev libxtst-dev
build "$repo/build-bench" -DCMAKE_BUILD_TYPE=Release -DCONJUGAISON_BENCH=ON -DBUILD_TESTING=OFF

work="$(mktemp -d)"
xvfb_pid=
bus_pid=
cleanup() {
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "${BENCH_KEEP:-}" ] && echo "kept $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT

# A private X server on the first free display number, and a private session bus.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
read -r DBUS_SESSION_BUS_ADDRESS bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -s -d ' ')
export DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR="$work"


#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up, memory and response of Conjugaison against a bare Qt window of the same shape,
# measured from outside on a private Xvfb with a private session bus, the two programs run
# interleaved. Prints a Markdown table of medians, ranges and ratios. Reports; never fails on a
# figure.
#   bench/run.sh [RUNS]             the Linux program (default 20 runs)
#   bench/run.sh --windows [RUNS]   the Windows program and a baseline built the same way, under
#                                   wine with a window manager, in the chroot of
#                                   scripts/build-windows.sh (root or sudo)
#   bench/run.sh --web [RUNS]       the browser program and a baseline built and served the same
#                                   way, in headless chromium on a desktop's and a slow phone's
#                                   profile (bench/web.py), in the chroot of scripts/build-web.sh
#                                   (root or sudo; default 10 runs)
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/common.sh"
if [ "${1:-}" = --web ]; then
    # shellcheck source=scripts/lib/web-qt.sh
    source "$repo/scripts/lib/web-qt.sh"
    run_in_web_chroot "$repo/bench/run.sh" "$@"
    "$repo/scripts/build-web.sh" >/dev/null
    cmake "$repo/build-web" --log-level=WARNING -DCONJUGAISON_BENCH=ON >/dev/null
    cmake --build "$repo/build-web" --target bench_baseline -- --quiet
    # The baseline behind the program's own page and loader, compressed, checked and kept alike.
    base="$repo/build-web/bench/site"
    plain="$repo/build-web/bench/plain"
    rm -rf "$base" "$plain"
    mkdir -p "$base" "$plain"
    cp "$repo/build-web/web-plain/"{qtloader.js,brotli-decoder.wasm} "$plain"
    sed 's/bench_baseline_entry/conjugaison_entry/g' "$repo/build-web/bench/bench_baseline.js" >"$plain/conjugaison.js"
    cp "$repo/build-web/bench/bench_baseline.wasm" "$plain/conjugaison.wasm"
    cmake -DSITE="$base" -DPLAIN="$plain" -DWEB="$repo/packaging/web" -DVERSION=baseline -DKEPT= \
        -DENTRY=conjugaison_entry -DBROTLI="$(command -v brotli)" -DGZIP="$(command -v gzip)" \
        -DTERSER="$(command -v terser)" -P "$repo/packaging/web/site.cmake"
    # WebKit's browser needs an X server.
    exec bash "$repo/tests/e2e/with_x.sh" /usr/bin/python3 "$repo/bench/web.py" "$repo/build-web/site" "$base" "${2:-10}"
fi
if [ "${1:-}" = --windows ]; then
    # shellcheck source=scripts/lib/windows-qt.sh
    source "$repo/scripts/lib/windows-qt.sh"
    run_in_windows_chroot "$repo/bench/run.sh" "$@"
    shift
    runs="${1:-20}"
    "$repo/scripts/build-windows.sh" --bench >/dev/null
    # The probe itself is an X11 program of the Linux build in the same chroot.
    linux="$repo/build-windows-linux"
    [ -f "$linux/CMakeCache.txt" ] ||
        cmake -S "$repo" -B "$linux" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake "$linux" --log-level=WARNING -DCONJUGAISON_BENCH=ON >/dev/null
    cmake --build "$linux" --target xprobe button_table_files -- --quiet
    # shellcheck source=scripts/lib/session.sh
    source "$repo/scripts/lib/session.sh"
    work="$e2e_work"
    # shellcheck source=scripts/lib/wine-session.sh
    source "$repo/scripts/lib/wine-session.sh"
    probe="$linux/bench/xprobe"
    table="$linux"
    ours=(wine "$repo/build-windows/conjugaison.exe")
    baseline=(wine "$repo/build-windows/bench_baseline.exe")
else
    runs="${1:-20}"
    # shellcheck source=bench/session.sh
    source "$repo/bench/session.sh"
    probe="$repo/build-bench/bench/xprobe"
    table="$repo/build-bench"
    ours=("$repo/build-bench/conjugaison")
    baseline=("$repo/build-bench/bench/bench_baseline")
fi
clicks=11 # the first click of a run, then ten more
# Where to click, from the program's own windows (tests/button_table.cmake); the baseline has the
# main window's shape. The present tense's row first: its opener, height, first verb and return.
main_height=$(cat "$table/main_client_height.txt")
read -r _ open_x open_y present_height verb_x verb_y return_x return_y <"$table/buttons.txt"

{
    echo "start baseline"
    echo "rss startup"
    for _ in $(seq $clicks); do echo "dialog baseline $open_x $open_y $main_height Baseline"; done
} >"$work/baseline.steps"
{
    echo "start la conjugaison"
    echo "rss startup"
    echo "click \"la conjugaison\" $open_x $open_y $main_height"
    echo "expect present"
    for _ in $(seq $clicks); do echo "dialog present $verb_x $verb_y $present_height Conjugaison"; done
} >"$work/ours.steps"
# All nine windows and 100 verdicts: each tense window there and back, 100 answers cancelled on
# the présent window (each prints "C`est mal"), then About and Help.
{
    echo "start la conjugaison"
    while read -r title tx ty h _ _ rx ry; do
        echo "click \"la conjugaison\" $tx $ty $main_height"
        echo "expect ${title//_/ }"
        echo "sleep 50"
        echo "click \"${title//_/ }\" $rx $ry $h"
        echo "expect la conjugaison"
        echo "sleep 50"
    done <"$table/buttons.txt"
    echo "click \"la conjugaison\" $open_x $open_y $main_height"
    echo "expect present"
    for _ in $(seq 100); do echo "dialog present $verb_x $verb_y $present_height Conjugaison"; done
    echo "click present $return_x $return_y $present_height"
    echo "expect la conjugaison"
    echo 'click "la conjugaison" 45 9 0'
    echo "expect О программе"
    echo 'move "О программе" 700 0'
    echo 'click "la conjugaison" 130 9 0'
    echo "expect помощь"
    echo "sleep 300"
    echo "rss used"
} >"$work/used.steps"

measure() { # name, steps, command...
    timeout 120 "$probe" "$work/$2.steps" -- "${@:3}" 2>>"$work/errors" | sed "s/^/$1 /" >>"$work/results" || true
}

echo "Measuring $runs interleaved runs of each program on $DISPLAY ..." >&2
for _ in $(seq "$runs"); do
    measure baseline baseline "${baseline[@]}"
    measure ours ours "${ours[@]}"
done
for _ in 1 2 3; do measure used used "${ours[@]}"; done

# stats NAME KEY [FIRST|REST]: "median min max" of the values
stats() {
    local values
    values=$(awk -v n="$1" -v k="$2" -v which="${3:-}" '
        $1 != n { next }
        $2 ~ /^map_ms=/ { run++ }
        { split($2, kv, "="); if (kv[1] != k) next
          if (k == "click_ms") { c[run]++; if (which == "FIRST" && c[run] != 1) next
                                 if (which == "REST" && c[run] == 1) next }
          print kv[2] }' "$work/results" | sort -g)
    local count
    count=$(wc -l <<<"$values")
    awk -v c="$count" 'NR == 1 { min = $1 } { v[NR] = $1; max = $1 }
        END { m = (c % 2) ? v[(c + 1) / 2] : (v[c / 2] + v[c / 2 + 1]) / 2; printf "%.1f %.1f %.1f\n", m, min, max }' <<<"$values"
}
row() { # label, baseline key, ours key, which, goal, [ours name]
    read -r bm bmin bmax < <(stats baseline "$2" "$4")
    read -r om omin omax < <(stats "${6:-ours}" "$3" "$4")
    awk -v l="$1" -v bm="$bm" -v bmin="$bmin" -v bmax="$bmax" -v om="$om" -v omin="$omin" \
        -v omax="$omax" -v g="$5" 'BEGIN {
        printf "| %s | %s (%s to %s) | %s (%s to %s) | %.2f | %s |\n", l, bm, bmin, bmax, om, omin, omax, om / bm, g }'
}

echo
echo "| Measure (median of $runs, range) | Bare Qt baseline | Conjugaison | Ratio | Goal |"
echo "|---|---|---|---|---|"
row "Start to window mapped (ms)" map_ms map_ms "" "-"
row "Start to first paint (ms)" paint_ms paint_ms "" "≤ 1.05"
row "Peak resident set after start-up (KiB)" startup_kib startup_kib "" "≤ 1.10"
row "Peak resident set, all nine windows and 100 verdicts (KiB; 3 runs)" startup_kib used_kib "" "≤ 1.5" used
row "First click to dialog mapped (ms)" click_ms click_ms FIRST "-"
row "Later clicks to dialog mapped (ms, 10 a run)" click_ms click_ms REST "≤ 1.2"
if [ -s "$work/errors" ]; then
    echo
    echo "Probe errors:" >&2
    cat "$work/errors" >&2
fi

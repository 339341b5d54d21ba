#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Memory per answer dialog over a long drill, measured from outside on the real executable: the
# probe clicks a verb button and presses Escape DIALOGS times (default 2000) after a warm-up of
# 300, and reads the program's anonymous memory (RssAnon) before and after. The bare Qt baseline,
# which opens a fresh QInputDialog::getText per click, is measured the same way in the same run.
# Prints a Markdown row. Reports; never fails on a figure.
#   Usage: bench/dialog_memory.sh [DIALOGS]
set -euo pipefail
# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/common.sh"
dialogs="${1:-2000}"
warm_up=300
# shellcheck source=bench/session.sh
source "$repo/bench/session.sh"

steps() { # start title, the click that opens the tense window (or nothing), dialog step
    echo "start $1"
    [ -n "$2" ] && echo "$2"
    for _ in $(seq $warm_up); do echo "$3"; done
    echo "anon warm"
    for _ in $(seq "$dialogs"); do echo "$3"; done
    echo "anon end"
}
# Where to click, from the program's own windows (tests/button_table.cmake): the present tense's
# opener on the main window (whose shape the baseline has) and its first verb.
main_height=$(cat "$repo/build-bench/main_client_height.txt")
read -r _ open_x open_y present_height verb_x verb_y _ <"$repo/build-bench/buttons.txt"
steps baseline "" "dialog baseline $open_x $open_y $main_height Baseline" >"$work/baseline.steps"
steps "la conjugaison" "click \"la conjugaison\" $open_x $open_y $main_height"$'\nexpect present' \
    "dialog present $verb_x $verb_y $present_height Conjugaison" >"$work/ours.steps"

per_dialog() { # steps, program: KB per dialog between the warm-up and the end
    timeout 1800 "$repo/build-bench/bench/xprobe" "$work/$1.steps" -- "$2" 2>>"$work/errors" |
        awk -F= -v n="$dialogs" '/^warm_kib=/ { w = $2 } /^end_kib=/ { e = $2 }
            END { if (w == "" || e == "") exit 1; printf "%.2f %d %d\n", (e - w) / n, w, e }'
}
echo "Measuring $dialogs dialogs after $warm_up warm-up ones, in each program, on $DISPLAY ..." >&2
read -r base bw be < <(per_dialog baseline "$repo/build-bench/bench/bench_baseline")
read -r ours ow oe < <(per_dialog ours "$repo/build-bench/conjugaison")
echo "| Anonymous memory per answer dialog after warm-up (KB; $dialogs dialogs) | $base ($bw to $be KiB) | $ours ($ow to $oe KiB) | $(awk -v o="$ours" -v b="$base" 'BEGIN { if (b > 0) printf "%.2f", o / b; else print "-" }') | ≈ 0 |"
[ -s "$work/errors" ] && { echo "Probe errors:" >&2; cat "$work/errors" >&2; }
exit 0

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program as a native Wayland client of a real compositor: weston, with its X11 backend,
# runs as a window on the X server in $DISPLAY, so that xdotool can type and click into it. The
# program is started with WAYLAND_DISPLAY and without DISPLAY: it can only talk Wayland.
# - its main window shows in the compositor's output;
# - from the keyboard alone: Space opens "verbes au present", Space opens the answer dialog, a
#   right answer and a wrong one are confirmed with Enter, and both verdicts are painted, the
#   wrong one shorter than the right one;
# - the close button of the window's frame ends the program with status 0.
set -u
app="$1"
xwin="$2"
source "$(dirname "$0")/../require_x.sh"
work="$(mktemp -d)"
weston_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null
    wait 2>/dev/null
    [ -n "${KEEP_SCREENSHOTS:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [ -f "$work/weston.log" ] && tail -n 20 "$work/weston.log"
    [ -f "$work/app.log" ] && tail -n 20 "$work/app.log"
    exit 1
}

# A black desktop with no panel, no screen lock, no animations and no on-screen keyboard: whatever
# is not black in a screenshot is the program's windows, as they are now.
cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff000000
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
[input-method]
path=
INI
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
socket=conjugaison-test
weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --width=1024 \
    --height=768 --socket="$socket" --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start"
compositor=$("$xwin" wait-mapped "Weston Compositor - screen0" 5000) || fail "no weston window"
xdotool windowmove "$compositor" 0 0 windowfocus --sync "$compositor"

env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$app" >"$work/app.log" 2>&1 &
app_pid=$!

# shot NAME: a screenshot of the compositor's output; prints the bounding box of what is not black
# as "W H X Y", and counts the pixels of the verdicts' colour, RGB(0, 0, 192), into NAME.count.
shot() {
    import -window "$compositor" "$work/$1.png" 2>/dev/null || fail "no screenshot"
    convert "$work/$1.png" -fill white +opaque '#0000C0' -fill black -opaque '#0000C0' \
        -format '%[fx:round(w*h*(1-mean))]' info: >"$work/$1.count"
    convert "$work/$1.png" -bordercolor black -border 1 -trim -format '%w %h %[fx:page.x] %[fx:page.y]' info: 2>/dev/null
}
# until WHAT TEST: takes screenshots until `TEST W H X Y COUNT` (the bounding box of what is shown,
# and the count of verdict pixels) succeeds; fails after 20 seconds. Leaves the last values in
# w h x y count.
until_shown() {
    local what="$1"
    shift
    for _ in $(seq 100); do
        read -r w h x y < <(shot now)
        count=$(cat "$work/now.count")
        "$@" && return 0
        sleep 0.2
    done
    fail "$what never showed (last: ${w}x$h+$x+$y, $count verdict pixels)"
}
key() { xdotool key --window "$compositor" "$@"; }
is_window() { [ "$w" -gt 300 ] && [ "$h" -gt 300 ]; }
# The answer dialog is wider than any window it opens over.
dialog_open() { [ "$w" -gt "$present_width" ]; }
dialog_closed() { [ "$w" -eq "$present_width" ]; }

until_shown "the main window" is_window
main_width=$w
echo "PASS: the main window shows in the compositor"
tr '\0' '\n' <"/proc/$app_pid/environ" | grep -q '^DISPLAY=' && fail "the program can see an X server"
tr '\0' '\n' <"/proc/$app_pid/environ" | grep -qx "WAYLAND_DISPLAY=$socket" || fail "no WAYLAND_DISPLAY"
echo "PASS: the program runs with WAYLAND_DISPLAY=$socket and no DISPLAY"
key space # "verbes au present", the first button, has the focus
until_shown "the present window" eval '[ "$w" -ne "$main_width" ] && is_window'
present_width=$w
key space # "Aller", the first verb button
until_shown "the answer dialog" dialog_open
xdotool type --window "$compositor" --delay 5 "je vais tu vas il va nous allons vous allez ils vont"
key Return
until_shown "the first verdict" eval 'dialog_closed && [ "$count" -gt 100 ]'
right=$count
key space
until_shown "the answer dialog again" dialog_open
xdotool type --window "$compositor" --delay 5 "je vais"
key Return
until_shown "the second verdict" eval 'dialog_closed && [ "$count" -gt $((right + 50)) ]'
both=$count
[ $((both - right)) -lt "$right" ] || fail "the second verdict is not the shorter C\`est mal"
echo "PASS: both verdicts painted ($right pixels, then $((both - right)) more)"

# The frame Qt draws around the window has its close button at the top right.
xdotool mousemove --window "$compositor" $((x + w - 16)) $((y + 14)) click 1
for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.02
done
kill -0 "$app_pid" 2>/dev/null && fail "still running after the frame's close button"
wait "$app_pid"
status=$?
app_pid=
[ "$status" = 0 ] || fail "exit status $status"
echo "PASS: the frame's close button ended the program with status 0"

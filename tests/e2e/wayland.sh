#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program in a Wayland session of a real compositor: weston, with its X11 backend, runs as
# a window on a private X server, so that xdotool can type and click into it, and with XWayland, as
# a desktop's session has it. The program is started as a desktop starts it there (WAYLAND_DISPLAY,
# XDG_SESSION_TYPE=wayland, XWayland's DISPLAY, no QT_QPA_PLATFORM):
# - with Qt 6.4 it runs as an X client of XWayland, and with later Qts as a native Wayland client
#   (ui/platform/wayland.cpp);
# - its main window shows in the compositor's output;
# - from the keyboard alone: Space opens "verbes au present", Space opens the answer dialog, a
#   right answer and a wrong one are confirmed with Enter, and both verdicts are painted, the
#   wrong one shorter than the right one;
# - the close button of the window's frame ends the program with status 0;
# - with QT_QPA_PLATFORM=wayland, or without XWayland, it runs natively whatever the Qt;
# - natively on Wayland, a Qt program whose teardown never ends (ENDLESS_TEARDOWN) still ends, with
#   its status, once the bound on its teardown is over.
# Which window has the keyboard is what the compositor says: natively, the program runs with
# WAYLAND_DEBUG, and the compositor's wl_keyboard.enter events name the surface, whose title the
# program set; through XWayland, the X input focus the compositor's window manager gave.
#   wayland.sh PROGRAM XWIN ENDLESS_TEARDOWN
# shellcheck source=scripts/lib/session.sh
source "$(dirname "$0")/../../scripts/lib/session.sh"
app="$1"
xwin="$2"
endless_teardown="$3"
command -v weston >/dev/null || fail "weston is not installed (scripts/test.sh installs it)"
command -v Xwayland >/dev/null || fail "Xwayland is not installed (scripts/test.sh installs it)"
start_x

# A black desktop with no panel, no screen lock, no animations and no on-screen keyboard: whatever
# is not black in a screenshot is the program's windows (and the pointer), as they are now.
cat >"$e2e_work/weston.ini" <<'INI'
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
mkdir -m 700 "$e2e_work/runtime"
export XDG_RUNTIME_DIR="$e2e_work/runtime"
socket=conjugaison-test
spawn weston weston --config="$e2e_work/weston.ini" --backend=x11-backend.so --use-pixman --xwayland \
    --width=1024 --height=768 --socket="$socket" --idle-time=0
wait_for 20 "weston's socket" test -S "$XDG_RUNTIME_DIR/$socket"
xwayland_listening() { grep -q 'xserver listening on display :[0-9]' "$e2e_work/weston.log"; }
wait_for 20 "XWayland's display" xwayland_listening
xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$e2e_work/weston.log" | head -n 1)
compositor=$("$xwin" wait-mapped "Weston Compositor - screen0" 20000) || fail "no weston window"
xdotool windowmove --sync "$compositor" 0 0 windowfocus --sync "$compositor"
# The pointer is drawn in the output's top-left corner, where a new machine's weston may leave it:
# nothing here may depend on where the pointer or the windows are.
xdotool mousemove --window "$compositor" 0 0

qt_core="$(readlink -f "$(ldd "$app" | awk '/libQt6Core\.so/ { print $3 }')")"
case "$qt_core" in
*.so.6.[0-4].*) expected=xcb ;;
*) expected=wayland ;;
esac
spawn app env -u QT_QPA_PLATFORM DISPLAY="$xwayland" WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland \
    WAYLAND_DEBUG=1 "$app"
app_pid=$spawned

# The title of the toplevel that has the keyboard now, read from the protocol log: which surface
# each toplevel belongs to and its title (requests, "->"), and the keyboard's enter and leave
# events. A window hidden destroys its toplevel, and the keyboard is no longer there: the id of a
# destroyed surface comes back for the next window, which must not inherit the keyboard before the
# compositor gives it. (libwayland 1.22 and later write interface#id, earlier ones interface@id.)
# The rules that map each toplevel to its surface, from the requests that make them:
toplevel_surfaces='
        /-> xdg_wm_base[@#][0-9]+\.get_xdg_surface\(/ {
            match($0, /xdg_surface[@#][0-9]+/); xdg = substr($0, RSTART, RLENGTH)
            match($0, /wl_surface[@#][0-9]+\)/); surface_of[xdg] = substr($0, RSTART, RLENGTH - 1)
        }
        /-> xdg_surface[@#][0-9]+\.get_toplevel\(/ {
            match($0, /xdg_surface[@#][0-9]+/); xdg = substr($0, RSTART, RLENGTH)
            match($0, /xdg_toplevel[@#][0-9]+\)/); top = substr($0, RSTART, RLENGTH - 1)
            toplevel_surface[top] = surface_of[xdg]
        }
'
keyboard_window() {
    awk "$toplevel_surfaces"'
        /-> xdg_toplevel[@#][0-9]+\.set_title\(/ {
            match($0, /xdg_toplevel[@#][0-9]+/); top = substr($0, RSTART, RLENGTH)
            match($0, /"[^"]*"/); title[toplevel_surface[top]] = substr($0, RSTART + 1, RLENGTH - 2)
        }
        /-> xdg_toplevel[@#][0-9]+\.destroy\(/ {
            match($0, /xdg_toplevel[@#][0-9]+/); surface = toplevel_surface[substr($0, RSTART, RLENGTH)]
            delete title[surface]
            if (focus == surface) focus = ""
        }
        /-> wl_surface[@#][0-9]+\.destroy\(/ {
            match($0, /wl_surface[@#][0-9]+/); if (focus == substr($0, RSTART, RLENGTH)) focus = ""
        }
        !/->/ && /wl_keyboard[@#][0-9]+\.enter\(/ { match($0, /wl_surface[@#][0-9]+/); focus = substr($0, RSTART, RLENGTH) }
        !/->/ && /wl_keyboard[@#][0-9]+\.leave\(/ { focus = "" }
        END { if (focus in title) print title[focus] }
    ' "$e2e_work/app.log"
}
# Through XWayland: the name of the X window with the input focus.
x_keyboard_window() { DISPLAY="$xwayland" xdotool getwindowfocus getwindowname 2>/dev/null; }
has_keyboard() {
    if [ "$expected" = xcb ]; then [ "$(x_keyboard_window)" = "$1" ]; else [ "$(keyboard_window)" = "$1" ]; fi
}

# shot NAME: a screenshot of the compositor's output; counts its pixels of the verdicts' colour,
# RGB(0, 0, 192), and those that are not the black desktop.
shot() {
    import -window "$compositor" "$e2e_work/$1.png" 2>/dev/null || fail "no screenshot"
    read -r verdict_pixels shown_pixels < <(convert "$e2e_work/$1.png" \
        \( +clone -fill white +opaque '#0000C0' -fill black -opaque '#0000C0' \
        -format '%[fx:round(w*h*(1-mean))] ' -write info: +delete \) \
        -fill white +opaque black -format '%[fx:round(w*h*mean)]\n' info:)
}
# A window of the program, and not only the pointer, is painted.
window_painted() { shot now && [ "$shown_pixels" -gt 90000 ]; }
# The window titled $1 has the keyboard, and the output shows more than $2 verdict pixels.
verdicts_on() { has_keyboard "$1" && shot now && [ "$verdict_pixels" -gt "$2" ]; }
key() { xdotool key --window "$compositor" "$@"; }
# Natively, whether the window with the keyboard shows all that was typed into it: the compositor
# has delivered a key press for each of the $1 characters since that window took the keyboard, the
# program has committed a frame of that window after the last one, and the compositor has said the
# frame is on screen. A person sees the line before confirming it.
line_shown() {
    awk -v want="$1" '
        !/->/ && /wl_keyboard[@#][0-9]+\.enter\(/ {
            match($0, /wl_surface[@#][0-9]+/); focus = substr($0, RSTART, RLENGTH); presses = 0
        }
        !/->/ && /wl_keyboard[@#][0-9]+\.key\([0-9]+, [0-9]+, [0-9]+, 1\)/ { presses++; last_press = NR }
        /-> wl_surface[@#][0-9]+\.frame\(/ {
            match($0, /wl_surface[@#][0-9]+/)
            if (substr($0, RSTART, RLENGTH) == focus) {
                match($0, /wl_callback[@#][0-9]+/); callback = substr($0, RSTART, RLENGTH)
                requested[callback] = NR; last_callback = callback
            }
        }
        !/->/ && /wl_callback[@#][0-9]+\.done\(/ { match($0, /wl_callback[@#][0-9]+/); done[substr($0, RSTART, RLENGTH)] = NR }
        END {
            exit !(presses >= want && requested[last_callback] > last_press &&
                done[last_callback] > requested[last_callback])
        }
    ' "$e2e_work/app.log"
}
type_line() {
    xdotool type --window "$compositor" --delay 5 "$1"
    if [ "$expected" = wayland ]; then wait_for 20 "the typed line on screen" line_shown "${#1}"; fi
}

wait_for 20 "the main window with the keyboard" has_keyboard "la conjugaison"
wait_for 20 "the main window painted" window_painted
echo "PASS: the main window shows in the compositor"
on_x=$(DISPLAY="$xwayland" xwininfo -root -tree | grep -c '"la conjugaison"' || true)
on_wayland=$(grep -c 'xdg_toplevel[@#][0-9]*\.set_title("la conjugaison")' "$e2e_work/app.log" || true)
if [ "$expected" = xcb ]; then
    [ "$on_x" -ge 1 ] && [ "$on_wayland" = 0 ] || fail "with $(basename "$qt_core") the main window is not an X client of XWayland (X: $on_x, Wayland: $on_wayland)"
else
    [ "$on_wayland" -ge 1 ] && [ "$on_x" = 0 ] || fail "with $(basename "$qt_core") the main window is not a native Wayland client (X: $on_x, Wayland: $on_wayland)"
fi
echo "PASS: with $(basename "$qt_core") in a Wayland session the program runs on $expected"

key space # "verbes au present", the first button, has the focus
wait_for 20 "the present window with the keyboard" has_keyboard present
key space # "Aller", the first verb button
wait_for 20 "the answer dialog with the keyboard" has_keyboard Conjugaison
type_line "je vais tu vas il va nous allons vous allez ils vont"
key Return
wait_for 20 "the first verdict" verdicts_on present 100
right=$verdict_pixels
key space
wait_for 20 "the answer dialog again" has_keyboard Conjugaison
type_line "je vais"
key Return
wait_for 20 "the second verdict" verdicts_on present $((right + 50))
both=$verdict_pixels
[ $((both - right)) -lt "$right" ] || fail "the second verdict is not the shorter C\`est mal"
echo "PASS: both verdicts painted ($right pixels, then $((both - right)) more)"

# Where the present window is: the largest region that is not black. The pointer, parked in the
# output's bottom-right corner, stays a separate speck (or falls inside the window).
xdotool mousemove --window "$compositor" 1023 767
shot frame
read -r w h x y < <(convert "$e2e_work/frame.png" -fill white +opaque black \
    -define connected-components:verbose=true -connected-components 8 null: |
    awk '$NF ~ /255,255,255|white/ { split($2, g, /[x+]/); if (g[1] * g[2] > best) {
        best = g[1] * g[2]; box = g[1] " " g[2] " " g[3] " " g[4] } } END { print box }')
[ "${w:-0}" -gt 300 ] && [ "${h:-0}" -gt 300 ] || fail "no window found in the output (${w:-}x${h:-})"
# The frame Qt draws around the window has its close button at the top right. The pointer goes
# there first, and again until the compositor has told the program it is over the window (a
# compositor just started may not yet follow the X server's pointer): a click is only sent to a
# window the pointer is known to be over.
pointer_entered() { [ "$(grep -c 'wl_pointer[@#][0-9]*\.enter(' "$e2e_work/app.log")" -gt "$1" ]; }
entered_before=$(grep -c 'wl_pointer[@#][0-9]*\.enter(' "$e2e_work/app.log" || true)
move_to_close() {
    xdotool mousemove --window "$compositor" $((x + w - 40)) $((y + 14)) sleep 0.1 \
        mousemove --window "$compositor" $((x + w - 16)) $((y + 14))
    pointer_entered "$entered_before"
}
if [ "$expected" = wayland ]; then
    wait_for 10 "the pointer over the window's close button" move_to_close
else
    # The compositor's own frame, with its close button at the top right too.
    xdotool mousemove --window "$compositor" $((x + w - 20)) $((y + 13)) sleep 0.3
fi
xdotool click 1
# Closing returns every buffer to the compositor, one round trip each; on a loaded machine that
# has taken seconds.
wait_exit "$app_pid" 15
[ "$exit_status" = 0 ] || fail "exit status $exit_status after the frame's close button"
echo "PASS: the frame's close button ended the program with status 0"

# Natively on Wayland whatever the Qt where the learner chose it, and where no XWayland runs.
native_window() { grep -q 'xdg_toplevel[@#][0-9]*\.set_title("la conjugaison")' "$e2e_work/$1.log"; }
spawn chosen env QT_QPA_PLATFORM=wayland DISPLAY="$xwayland" WAYLAND_DISPLAY="$socket" \
    XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=1 "$app"
wait_for 20 "a native Wayland window with QT_QPA_PLATFORM=wayland" native_window chosen
kill "$spawned" && wait_exit "$spawned" 10
spawn without_xwayland env -u QT_QPA_PLATFORM -u DISPLAY WAYLAND_DISPLAY="$socket" \
    XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=1 "$app"
wait_for 20 "a native Wayland window without XWayland" native_window without_xwayland
kill "$spawned" && wait_exit "$spawned" 10
echo "PASS: natively on Wayland where the learner chose it, and where no XWayland runs"

spawn endless_teardown env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$endless_teardown"
started=$(now_ms)
wait_exit "$spawned" 10
[ "$exit_status" = 7 ] || fail "a teardown that never ends: exit status $exit_status, not 7"
[ $(($(now_ms) - started)) -ge 1000 ] || fail "a teardown that never ends: ended before its bound"
echo "PASS: a teardown that never ends was ended with the event loop's status after its bound"

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program on the real accessibility bus, driven from the keyboard as a blind learner
# would, with a listener where a screen reader would be:
# - every window is a frame, with its title as its name;
# - a right answer is announced as "C'est correct" the moment it is printed, Escape as "C'est mal",
#   the same verdict twice is announced twice;
# - the last verdict stays readable as the window's status bar;
# - after "page accueil" and the tense button again, nothing of the old verdict is exposed.
# Run it inside a private session bus (dbus-run-session) on an X server of its own
# (tests/e2e/with_x.sh); the program it starts is ended however the test ends:
#   verdicts_on_bus.py PROGRAM XWIN
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

program, xwin_path = sys.argv[1], sys.argv[2]
heard = []  # (kind, text) as a screen reader would receive them


def on_event(event):
    try:
        if event.type.startswith("object:announcement"):
            heard.append(("announcement", str(event.any_data)))
        elif event.detail1 == 1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
            heard.append(("notification", event.source.get_name()))
    except GLib.Error:
        pass  # the object went away before it could be asked


def pump(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(what, check, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        value = check()
        if value:
            return value
    fail(f"timed out waiting for {what}")


def fail(message):
    print(f"FAIL: {message}")
    print(f"heard: {heard}")
    sys.exit(1)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def xwin(*args):
    """Waits for what the X server shows (wait-mapped, wait-focused); prints the window id."""
    result = subprocess.run([xwin_path, *args], capture_output=True, text=True)
    if result.returncode != 0:
        fail(result.stderr.strip())
    return result.stdout.strip()


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        child = desktop.get_child_at_index(i)
        if child is not None and child.get_name() == "conjugaison":
            return child
    return None


def frame(title):
    app_object = application()
    if app_object is None:
        return None
    for i in range(app_object.get_child_count()):
        child = app_object.get_child_at_index(i)
        if child is not None and child.get_name() == title:
            return child
    return None


def find(root, role, name=None):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.get_role() == role and (name is None or node.get_name() == name):
            return node
        stack.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))
    return None


def press(window_title, button_name):
    """Presses a button through its accessible action, as a screen reader's command would."""
    button = find(frame(window_title), Atspi.Role.PUSH_BUTTON, button_name)
    if button is None:
        fail(f'no button "{button_name}" on "{window_title}"')
    button.do_action(0)


def answer(keys_or_text, expected):
    """On the focused verb button: Space opens the dialog, then types and confirms."""
    before = len(heard)
    # No window manager runs here to give the window back the focus the dialog had.
    xdotool("windowfocus", "--sync", xwin("wait-mapped", "present", "5000"))
    xdotool("key", "space")
    xwin("wait-focused", "Conjugaison", "5000")
    if keys_or_text == "Escape":
        xdotool("key", "Escape")
    else:
        xdotool("type", "--delay", "1", keys_or_text)
        xdotool("key", "Return")
    got = wait_for(f'"{expected}" announced', lambda: heard[before:])
    texts = [text for _, text in got]
    if expected not in texts:
        fail(f'expected "{expected}" announced, heard {got}')
    print(f'PASS: {got[0][0]} "{expected}"')


Atspi.init()
listener = Atspi.EventListener.new(on_event)
listener.register("object:state-changed:showing")
listener.register("object:announcement")

environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
app = subprocess.Popen([program], env=environment)
try:
    xwin("wait-mapped", "la conjugaison", "10000")
    main = wait_for("the program on the bus", lambda: frame("la conjugaison"))
    if main.get_role() != Atspi.Role.FRAME:
        fail(f"the main window is exposed as {main.get_role_name()}, not as a frame")
    print("PASS: the main window is a frame")

    press("la conjugaison", "verbes au present")
    present = wait_for("the present window", lambda: frame("present"))
    if present.get_role() != Atspi.Role.FRAME:
        fail(f"the present window is exposed as {present.get_role_name()}")
    print("PASS: the present window is a frame")
    xwin("wait-mapped", "present", "5000")

    answer("je vais tu vas il va nous allons vous allez ils vont", "C'est correct")
    answer("Escape", "C'est mal")
    answer("Escape", "C'est mal")  # the same verdict again is heard again

    status = find(frame("present"), Atspi.Role.STATUS_BAR)
    if status is None or status.get_name() != "C'est mal":
        fail(f"the last verdict is not readable as the status: {status and status.get_name()!r}")
    print("PASS: the last verdict stays readable as the status bar")

    press("present", "page accueil")
    wait_for("the main window again", lambda: frame("la conjugaison") and
             frame("la conjugaison").get_state_set().contains(Atspi.StateType.SHOWING))
    press("la conjugaison", "verbes au present")
    wait_for("the present window again", lambda: frame("present") and
             frame("present").get_state_set().contains(Atspi.StateType.SHOWING))
    status = find(frame("present"), Atspi.Role.STATUS_BAR)
    if status is None or status.get_name():
        fail(f"a stale verdict is still exposed after return and reopen: {status and status.get_name()!r}")
    print("PASS: after return and reopen nothing of the old verdict is exposed")
finally:
    app.terminate()
    try:
        app.wait(10)
    except subprocess.TimeoutExpired:
        app.kill()
        app.wait()

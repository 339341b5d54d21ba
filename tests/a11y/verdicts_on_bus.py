#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program on the real accessibility bus, driven from the keyboard as a blind learner
# would, with a listener where a screen reader would be:
# - the program is one accessible application, the one that holds its windows;
# - every window is a frame, with its title as its name;
# - a right answer is announced as "C'est correct" the moment it is printed, Escape as "C'est mal",
#   the same verdict twice is announced twice; nothing is heard as the dialog opens, and each
#   question prints exactly one line on the page, whether Enter or Space pressed its verb button;
# - the verdicts on the page are the window's text, top to bottom, and once their announcement is
#   over nothing else shown in the window holds a verdict, so a review of the window reads each
#   line once;
# - after "page accueil" and the tense button again, nothing of the old verdicts is exposed.
# Run it inside a private session bus (dbus-run-session) on an X server of its own
# (tests/e2e/with_x.sh); the program it starts is ended however the test ends:
#   verdicts_on_bus.py PROGRAM XWIN [PLATFORM-THEME]
# With a platform theme (gtk3), the program runs under it and the test checks that it was loaded.
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

program, xwin_path = sys.argv[1], sys.argv[2]
platform_theme = sys.argv[3] if len(sys.argv) > 3 else None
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


def wait_for(what, check, seconds=30):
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


def applications():
    desktop = Atspi.get_desktop(0)
    children = (desktop.get_child_at_index(i) for i in range(desktop.get_child_count()))
    return [child for child in children if child is not None and child.get_name() == "conjugaison"]


def application():
    found = applications()
    return found[0] if found else None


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


def verdicts_shown(root):
    """Every object shown in ROOT whose name holds a verdict: (role, name), as a review finds them."""
    found, stack = [], [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        try:
            name = node.get_name() or ""
            if "C'est" in name and node.get_state_set().contains(Atspi.StateType.SHOWING):
                found.append((node.get_role_name(), name))
            stack.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))
        except GLib.Error:
            pass  # gone while it was read
    return found


def press(window_title, button_name):
    """Presses a button through its accessible action, as a screen reader's command would."""
    button = find(frame(window_title), Atspi.Role.PUSH_BUTTON, button_name)
    if button is None:
        fail(f'no button "{button_name}" on "{window_title}"')
    button.do_action(0)


def lines_on_page(window_id):
    """Counts the verdict lines painted down the page's left edge, in the window's own blue."""
    shot = subprocess.run(["import", "-window", window_id, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
    fields = shot.split(maxsplit=4)  # P6, width, height, maximum, pixels
    width, height, pixels = int(fields[1]), int(fields[2]), fields[4]
    inked = []
    for y in range(height):
        row = pixels[y * width * 3:(y * width + min(width, 250)) * 3]
        inked.append(any(row[i] < 90 and row[i + 1] < 90 and row[i + 2] > 150 for i in range(0, len(row), 3)))
    bands = 0
    for y in range(height):
        if inked[y] and (y == 0 or not inked[y - 1]):
            bands += 1
    return bands


def answer(key, keys_or_text, expected):
    """On the focused verb button: KEY opens the dialog, then types and confirms."""
    before = len(heard)
    # No window manager runs here to give the window back the focus the dialog had.
    window_id = xwin("wait-mapped", "present", "5000")
    lines_before = lines_on_page(window_id)
    xdotool("windowfocus", "--sync", window_id)
    xdotool("key", key)
    xwin("wait-focused", "Conjugaison", "5000")
    pump(0.5)  # what a screen reader hears as the dialog opens
    if heard[before:]:
        fail(f"heard {heard[before:]} as the dialog opened, before any answer")
    if keys_or_text == "Escape":
        xdotool("key", "Escape")
    else:
        xdotool("type", "--delay", "1", keys_or_text)
        xdotool("key", "Return")
    wait_for(f'"{expected}" announced', lambda: heard[before:])
    pump(0.5)  # time for anything more to be heard
    got = heard[before:]
    if [text for _, text in got] != [expected]:
        fail(f'expected "{expected}" announced once, heard {got}')
    print(f'PASS: {got[0][0]} "{expected}", once')
    xwin("wait-mapped", "present", "5000")
    lines = wait_for("the verdict on the page", lambda: (n := lines_on_page(window_id)) > lines_before and n)
    if lines != lines_before + 1:
        fail(f"{lines - lines_before} lines printed on the page for one answer")
    print(f"PASS: one line more on the page ({lines})")


Atspi.init()
EVENT_TYPES = ("object:state-changed:showing", "object:announcement")
listener = Atspi.EventListener.new(on_event)
for event_type in EVENT_TYPES:
    listener.register(event_type)

environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
if platform_theme:
    environment.update(QT_QPA_PLATFORMTHEME=platform_theme, GTK_THEME="Adwaita:dark")
app = subprocess.Popen([program], env=environment)
try:
    xwin("wait-mapped", "la conjugaison", "10000")
    if platform_theme:
        with open(f"/proc/{app.pid}/maps") as maps:
            if f"libq{platform_theme}.so" not in maps.read():
                fail(f"the {platform_theme} platform theme was not loaded")
        print(f"PASS: the program runs under the {platform_theme} platform theme")
    main = wait_for("the program on the bus", lambda: frame("la conjugaison"))
    # On a busy machine the registry started for the listener may fail to reach the X server
    # and be started again by the program; a registration made with the first would be lost.
    for event_type in EVENT_TYPES:
        listener.deregister(event_type)
        listener.register(event_type)
    pump(0.5)
    if len(applications()) != 1:
        fail(f"{len(applications())} accessible applications named conjugaison, not one")
    if main.get_role() != Atspi.Role.FRAME:
        fail(f"the main window is exposed as {main.get_role_name()}, not as a frame")
    print("PASS: the main window is a frame")

    press("la conjugaison", "verbes au present")
    present = wait_for("the present window", lambda: frame("present"))
    if present.get_role() != Atspi.Role.FRAME:
        fail(f"the present window is exposed as {present.get_role_name()}")
    print("PASS: the present window is a frame")
    xwin("wait-mapped", "present", "5000")

    answer("Return", "je vais tu vas il va nous allons vous allez ils vont", "C'est correct")
    answer("Return", "Escape", "C'est mal")
    answer("space", "Escape", "C'est mal")  # the same verdict again is heard again

    page = "C'est correct\nC'est mal\nC'est mal"
    end = time.monotonic() + 10  # the announcement's notification goes again after a moment
    while len(shown := verdicts_shown(frame("present"))) > 1 and time.monotonic() < end:
        pump(0.1)
    if shown != [("label", page)]:
        fail(f"the window shows its verdicts as {shown}, not once as its text {page!r}")
    print("PASS: the three verdicts on the page are the window's text, in order, and nothing else holds one")

    press("present", "page accueil")
    wait_for("the main window again", lambda: frame("la conjugaison") and
             frame("la conjugaison").get_state_set().contains(Atspi.StateType.SHOWING))
    press("la conjugaison", "verbes au present")
    wait_for("the present window again", lambda: frame("present") and
             frame("present").get_state_set().contains(Atspi.StateType.SHOWING))
    pump(0.5)
    if verdicts_shown(frame("present")):
        fail(f"old verdicts are still exposed after return and reopen: {verdicts_shown(frame('present'))}")
    print("PASS: after return and reopen nothing of the old verdicts is exposed")
finally:
    app.terminate()
    try:
        app.wait(10)
    except subprocess.TimeoutExpired:
        app.kill()
        app.wait()

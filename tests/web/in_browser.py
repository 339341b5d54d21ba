#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program in a real browser, as a learner meets it: the site served from this machine's
# loopback, opened in one of the engines a learner's browser is made with (tests/web/engines.py):
# Debian's chromium, firefox-esr or WebKitGTK's MiniBrowser.
# - the main window, then every tense window in its place, a wrong answer printed on each, and
#   back: each window compared region by region with the Linux program's screenshot of the same
#   window, OUT/linux-*.png (tests/look/walk.sh), as the Windows program is;
# - three more questions on the présent window: the right answer, a wrong one typed with a Russian
#   keyboard layout's letters, and Cancel: each verdict painted one line below the last, in the
#   window's blue, and added to the page's verdict log that screen readers follow (in chromium as
#   the browser's accessibility tree shows it, elsewhere as the page's element holds it);
# - Help and About from the main window's menu, each at its size, beside the main window and the
#   other, none covering another, as a window manager would place them, and each compared with
#   the Linux program's; in chromium, their texts whole in the accessibility tree.
# - then, on the page loaded anew, as a learner without a mouse or with a screen reader: in
#   chromium, from the first window on, with nothing to switch on, every button is in the
#   browser's accessibility tree by its caption, inside a dialog named by its window's title; the
#   page's focus is the program's (Tab moves both through the main window's buttons in their
#   order, and Space presses the one both are on); a button pressed as a screen reader presses it
#   (in chromium through the tree, elsewhere through the page's element for it) that is not the
#   focused one opens its own question; the answer field is named by its prompt inside the modal
#   "Conjugaison" dialog, takes no capitals, corrections or completions, is empty each time it
#   opens (the page's own element too), and gives the focus back to the verb button when it
#   closes;
# - with the server gone, the page loaded again starts from the files its service worker kept,
#   and asks and judges a question;
# - and from the first load to the last, not one error in the browser's console, nor an uncaught
#   one.
# Prints how long each start took, from the navigation to the main window shown. Screenshots of
# each step go to OUT, browser-ENGINE-*.png beside linux-*.png.
#   in_browser.py ENGINE SITE OUT LINUX-BUILD
# where ENGINE is chromium, firefox or webkit (which needs an X server: tests/e2e/with_x.sh), and
# LINUX-BUILD is the Linux program's build, whose button table (tests/button_table.cmake) says
# where to click.
import os
import subprocess
import sys
import time

import chromium
import engines
from engines import ENTER, ESCAPE, SPACE, TAB

if len(sys.argv) != 5 or sys.argv[1] not in engines.ENGINES:
    sys.exit(f"usage: in_browser.py {'|'.join(engines.ENGINES)} SITE OUT LINUX-BUILD")
engine_name, site, out, linux_build = sys.argv[1:]
CHROMIUM = engine_name == "chromium"  # the only one whose accessibility tree a test can read
PREFIX = f"browser-{engine_name}-"
os.makedirs(out, exist_ok=True)
VIEWPORT = os.path.join(out, f"{PREFIX}viewport.png")
here = os.path.dirname(os.path.abspath(__file__))
COMPARE_LOOK = os.path.join(here, "..", "look", "compare_look.py")
MAIN = "la conjugaison"
with open(os.path.join(linux_build, "main_client_height.txt"), encoding="utf-8") as height:
    MAIN_CLIENT_HEIGHT = int(height.read())
RIGHT = "je vais tu vas il va nous allons vous allez ils vont"

# The program's windows on the page, by title: Qt gives each a frame of its own, its client area a
# canvas. Each as the rectangles, in the viewport, of its frame and of its canvas, and its title
# bar's icon (whether the browser could decode it, and the start of its address).
WINDOWS = """
    const shown = {};
    const host = document.getElementById('qt-shadow-container');
    for (const frame of host ? host.shadowRoot.querySelectorAll('.qt-window') : []) {
      const name = frame.querySelector('.title-bar .window-name');
      const surface = frame.querySelector('canvas');
      const icon = frame.querySelector('.title-bar img');
      const box = frame.getBoundingClientRect();
      if (name && surface && box.width && box.height
          && frame.checkVisibility({opacityProperty: true, visibilityProperty: true})) {
        const area = surface.getBoundingClientRect();
        shown[name.textContent] = {frame: [box.x, box.y, box.width, box.height],
                                   canvas: [area.x, area.y, area.width, area.height],
                                   icon: icon ? [icon.complete && icon.naturalWidth > 0, icon.src.slice(0, 30)]
                                              : [false, 'none']};
      }
    }
"""
# The element the page's focus is on, inside the shadow roots it passes through.
FOCUSED = """
    let e = document.activeElement;
    while (e && e.shadowRoot && e.shadowRoot.activeElement) e = e.shadowRoot.activeElement;
"""


def tense_windows():
    """Where to click, in pixels from a client area's top-left, one tense window a row: its title,
    the main window's button that opens it, its client height, its first verb and its return."""
    rows = []
    with open(os.path.join(linux_build, "buttons.txt"), encoding="utf-8") as table:
        for line in table:
            if line.strip() and not line.startswith("#"):
                title, *numbers = line.split()
                rows.append((title.replace("_", " "), *(int(n) for n in numbers)))
    return rows


def windows():
    return engine.run(WINDOWS + "return shown;")


def window(title):
    return wait_for(f'the window "{title}"', lambda: windows().get(title))


def canvas(title):
    """The window's client area: left, top, width and height in the viewport."""
    return window(title)["canvas"]


def click(title, x, y, client_height=None):
    """A click at a point of the window's client area; with the client area's height, below a menu
    bar Qt draws above it."""
    left, top, _, height = canvas(title)
    if client_height is not None:
        y += height - client_height
    engine.click(left + x, top + y)


def shot(title, name):
    """The window's client area, cut from a screenshot of the viewport."""
    left, top, width, height = (round(v) for v in canvas(title))
    path = os.path.join(out, f"{PREFIX}{name}.png")
    engine.screenshot(VIEWPORT)
    subprocess.run(["convert", VIEWPORT, "-crop", f"{width}x{height}+{left}+{top}", "+repage", path],
                   check=True)
    return path


def pixels(path):
    """The picture's width, height and RGB bytes."""
    width, height = (int(v) for v in subprocess.run(
        ["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True).stdout.split())
    return width, height, subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                                         capture_output=True).stdout


def settled_shot(title, name):
    """The window's client area once two screenshots in a row show the same: a window just shown
    may be painted more than once (in firefox, About's text box white, then in its colour)."""
    last = [None]

    def same():
        path = shot(title, name)
        painted = pixels(path)
        settled, last[0] = painted == last[0], painted
        return settled and path
    return wait_for(f'"{title}" painted once and for all', same)


def same_look(title, name, client_height=None):
    """The window beside the Linux program's: its client area (below the menu bar), region by region."""
    path = settled_shot(title, name)
    if client_height is None:
        client_height = round(canvas(title)[3])
    linux = os.path.join(out, f"linux-{name}.png")
    if not os.path.exists(linux):
        fail(f"no screenshot of the Linux program's {name} window to compare with")
    result = subprocess.run([sys.executable, COMPARE_LOOK, "compare", linux, path, str(client_height), name],
                            capture_output=True, text=True)
    print(result.stdout.rstrip())
    if result.returncode != 0:
        fail(f'"{title}" does not look like the Linux program\'s')


def verdict_lines(title):
    """The tops of the verdict lines painted down the window's left edge, in its own blue."""
    width, height, painted = pixels(shot(title, "lines"))
    tops, inked_before = [], False
    for y in range(height):
        row = painted[y * width * 3:(y * width + min(width, 250)) * 3]
        inked = any(row[i] < 90 and row[i + 1] < 90 and row[i + 2] > 150 for i in range(0, len(row), 3))
        if inked and not inked_before:
            tops.append(y)
        inked_before = inked
    return tops


def accessibility_tree():
    return engine.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]


def logged_verdicts():
    """What the page's verdict log holds, line by line: in chromium as the browser's accessibility
    tree has it, elsewhere as the page's element does."""
    if not CHROMIUM:
        lines = engine.run("const log = document.querySelector('[role=log]');"
                           "return log && Array.from(log.children, line => line.textContent);")
        if lines is None:
            fail("no verdict log on the page")
        return [line for line in lines if line]
    nodes = accessibility_tree()
    by_id = {node["nodeId"]: node for node in nodes}
    log = next((n for n in nodes if n.get("role", {}).get("value") == "log"), None)
    if log is None:
        fail("no verdict log in the accessibility tree")

    def text(node):
        if node.get("role", {}).get("value") == "StaticText":
            return node.get("name", {}).get("value", "")
        return "".join(text(by_id[c]) for c in node.get("childIds", []) if c in by_id)

    return [t for t in (text(by_id[c]) for c in log.get("childIds", []) if c in by_id) if t]


def ax_buttons():
    """The buttons in the browser's accessibility tree: (name, DOM node) in the page's order."""
    return [(n.get("name", {}).get("value"), n.get("backendDOMNodeId")) for n in accessibility_tree()
            if n.get("role", {}).get("value") == "button" and not n.get("ignored")]


def press(title, name):
    """Presses the button NAME of the window TITLE, as a screen reader does on the learner's
    command: in chromium, the button of the accessibility tree; elsewhere the page's element that
    stands for it in the window's dialog."""
    if not CHROMIUM:
        wait_for(f'the button "{name}" of "{title}" on the page', lambda: engine.run("""
            const [title, name] = arguments;
            const host = document.getElementById('qt-shadow-container');
            for (const dialog of host ? host.shadowRoot.querySelectorAll('[role=dialog]') : []) {
              if (dialog.getAttribute('aria-label') !== title || !dialog.checkVisibility()) continue;
              for (const button of dialog.querySelectorAll('button')) {
                const caption = button.getAttribute('aria-label') || button.textContent;
                if (caption.replace(/\\s+/g, ' ').trim() === name) {
                  button.click();
                  return true;
                }
              }
            }
            return false;""", title, name))
        return
    node = wait_for(f'the button "{name}" in the accessibility tree',
                    lambda: next((node for n, node in ax_buttons() if n == name), None))
    target = engine.driver.execute_cdp_cmd("DOM.resolveNode", {"backendNodeId": node})["object"]["objectId"]
    engine.driver.execute_cdp_cmd("Runtime.callFunctionOn",
                                  {"objectId": target, "functionDeclaration": "function () { this.click(); }"})


def focused_on(title, tag, name):
    """The page's focus on the element TAG named NAME, inside the dialog that stands for the window
    TITLE, which is modal when TITLE is the answer dialog."""
    def focused():
        return engine.run(FOCUSED + """
            if (!e) return null;
            const name = e.getAttribute('aria-label') || e.textContent;
            const dialog = e.closest('[role=dialog]');
            return [e.tagName.toLowerCase(), name, dialog && dialog.getAttribute('aria-label'),
                    dialog && dialog.getAttribute('aria-modal') === 'true'];""")
    wanted = [tag, name, title, title == "Conjugaison"]
    seen = None
    end = time.monotonic() + 10
    while time.monotonic() < end:
        seen = focused()
        if seen == wanted:
            return
        time.sleep(0.05)
    fail(f"the page's focus is on {seen}, not on {wanted} (tag, name, dialog, modal)")


def answer(typed, expected_painted, expected_spoken, number, painted_before):
    """Présent window: "Aller", then TYPED (None: Cancel); one more line painted below the lines
    PAINTED_BEFORE (their tops), and logged."""
    click("present", 228, 320)  # "Aller"
    window("Conjugaison")
    if typed is None:
        engine.keys(ESCAPE)
    else:
        engine.keys(typed)
        if number == 2:
            shot("Conjugaison", "dialog")
        engine.keys(ENTER)
    wait_for("the dialog to close", lambda: "Conjugaison" not in windows())
    lines = wait_for(f"verdict {number} painted",
                     lambda: (tops := verdict_lines("present")) != painted_before and tops)
    if lines[:-1] != painted_before or len(lines) != len(painted_before) + 1 \
            or lines[-1] <= max(painted_before, default=-1):
        fail(f"verdict {number} did not come one line below the last: lines at {painted_before}, then {lines}")
    # The log holds what the window shows: the lines painted since it was last shown.
    logged = wait_for(f"verdict {number} logged", lambda: (v := logged_verdicts()) and len(v) >= len(lines) and v)
    if len(logged) != len(lines) or logged[-1] != expected_spoken:
        fail(f'expected "{expected_spoken}" logged as verdict {number}, the log holds {logged}')
    print(f'PASS: "{expected_painted}" painted as line {number} and logged as "{expected_spoken}"')
    return lines


def started(what):
    """Waits for the main window of the page just opened, and says how long after the navigation
    it was shown (the page's own marks say when the program had compiled and started)."""
    shown = engine.run(WINDOWS + """
        const marks = () => Object.fromEntries(performance.getEntriesByType('mark')
                                               .map(mark => [mark.name, Math.round(mark.startTime)]));
        const title = arguments[0];
        if (title in shown) return {at: Math.round(performance.now()), already: true, marks: marks()};
        return new Promise(resolve => {
          const given = performance.now() + 30000;
          const look = () => {
    """ + WINDOWS + """
            if (title in shown) resolve({at: Math.round(performance.now()), already: false, marks: marks()});
            else if (performance.now() > given) resolve(null);
            else requestAnimationFrame(look);
          };
          requestAnimationFrame(look);
        });""", MAIN)
    if not shown:
        fail(f"{what}: the main window was not shown within 30 s")
    marks = shown["marks"]
    print(f"{engine_name}: {what}: the main window shown {'by' if shown['already'] else 'at'} "
          f"{shown['at']} ms from the navigation (compiled at {marks.get('conjugaison: compiled')} ms, "
          f"running at {marks.get('conjugaison: runtime ready')} ms)")


server = chromium.serve(site)
address = f"http://127.0.0.1:{server.server_port}/"
engine = engines.start(engine_name)  # a learner's browser, in Russian
checks = engines.Checks(engine, os.path.join(out, f"{PREFIX}failure.png"))
fail, wait_for = checks.fail, checks.wait_for
try:
    engine.open(address)
    started("first start")
    window(MAIN)
    print("PASS: the main window")
    same_look(MAIN, "main", MAIN_CLIENT_HEIGHT)

    for title, tense_x, tense_y, client_height, verb_x, verb_y, return_x, return_y in tense_windows():
        click(MAIN, tense_x, tense_y, MAIN_CLIENT_HEIGHT)
        window(title)
        wait_for("the main window hidden", lambda: MAIN not in windows())
        click(title, verb_x, verb_y)
        window("Conjugaison")
        engine.keys("x", ENTER)
        wait_for("the dialog to close", lambda: "Conjugaison" not in windows())
        first_line = wait_for(f"the verdict on {title}", lambda: len(tops := verdict_lines(title)) == 1 and tops)
        same_look(title, title, client_height)
        if title == "present":
            present_first_line = first_line[0]
        click(title, return_x, return_y)
        window(MAIN)
        wait_for(f"{title} hidden", lambda: title not in windows())
    print("PASS: every tense window in place of the main window, a verdict on it, and back")

    # Shown again, the présent window is as it was left; its first verdict was erased with the
    # rest of the page when it was hidden, as on the desktop, and the next prints below it.
    click(MAIN, *tense_windows()[0][1:3], MAIN_CLIENT_HEIGHT)  # "verbes au present"
    window("present")
    if verdict_lines("present"):
        fail("the présent window shown again still shows the verdict painted before it was hidden")
    lines = answer(RIGHT, "C`est correct", "C'est correct", 2, [])
    if lines[0] <= present_first_line:
        fail(f"the first verdict after coming back is at row {lines[0]}, not below the first, at {present_first_line}")
    lines = answer("я иду ты идёшь", "C`est mal", "C'est mal", 3, lines)
    answer(None, "C`est mal", "C'est mal", 4, lines)
    shot("present", "present-drill")
    click("present", 532, 504)  # "page accueil"
    window(MAIN)
    wait_for("the présent window hidden", lambda: "present" not in windows())
    print("PASS: page accueil goes back to the main window")

    # The menu bar's entries, found where their text is, as the Windows comparison finds them.
    menu_height = round(canvas(MAIN)[3]) - MAIN_CLIENT_HEIGHT
    centres = subprocess.run(
        [sys.executable, COMPARE_LOOK, "menu", shot(MAIN, "main-again"), str(menu_height)],
        check=True, capture_output=True, text=True).stdout.split()
    if len(centres) != 2:
        fail(f"the menu bar shows {len(centres)} entries, not 2")
    for centre, title, size, begins in ((centres[0], "О программе", (4680, 3090), "Программа создана её автором"),
                                        (centres[1], "помощь", (4980, 4575), "Вводить текст \nследует на латинеце")):
        click(MAIN, int(centre), menu_height // 2)
        shown = tuple(round(v) for v in canvas(title)[2:])
        if shown != (size[0] // 15, size[1] // 15):
            fail(f'"{title}" is {shown[0]} x {shown[1]}, not {size[0] // 15} x {size[1] // 15}')
        same_look(title, "about" if title == "О программе" else "help")
        if CHROMIUM:
            # Its text, whole, for a screen reader to read: a text box named by the window's title
            # (the focused one, where keys go, holds the line the cursor is on).
            texts = wait_for(f'the text of "{title}" in the accessibility tree', lambda: [
                n.get("value", {}).get("value") for n in accessibility_tree()
                if n.get("role", {}).get("value") == "textbox" and n.get("name", {}).get("value") == title
                and not n.get("ignored") and n.get("value", {}).get("value")])
            if not any(text.startswith(begins) for text in texts):
                fail(f'the text of "{title}" reads {texts} in the accessibility tree, none from {begins!r} on')
    shown = windows()
    if not {"la conjugaison", "О программе", "помощь"} <= set(shown):
        fail(f"after the menu, the windows shown are {list(shown)}")
    frames = {title: found["frame"] for title, found in shown.items()}
    for a, b in (("la conjugaison", "О программе"), ("la conjugaison", "помощь"), ("О программе", "помощь")):
        (ax, ay, aw, ah), (bx, by, bw, bh) = frames[a], frames[b]
        if ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah:
            fail(f'"{b}" covers "{a}": {frames[b]} over {frames[a]} (x, y, width, height)')
    # Each title bar shows the program's icon, which the platform hands the page as a picture.
    wait_for("every title bar's icon decoded", lambda: all(found["icon"][0] for found in windows().values()))
    for title, found in windows().items():
        if not found["icon"][1].startswith("data:image/png"):
            fail(f'the title bar of "{title}" shows {found["icon"][1]}..., not the program\'s icon')
    engine.screenshot(os.path.join(out, f"{PREFIX}page.png"))
    print("PASS: About and Help from the menu, each at its size, beside the main window, none covering another"
          + (", their texts whole in the accessibility tree" if CHROMIUM else "") + ", each title bar with its icon")

    # The page anew: the main window has the keyboard, its first button the focus, both the
    # program's and the page's.
    engine.open(address)
    window(MAIN)
    captions = ["verbes au present", "verbes au passe compose", "verbes au passe simple", "verbes au futur simple",
                "verbes a l'imparfait", "verbes au plus-que-parfait"]
    if CHROMIUM:
        named = wait_for("the main window's buttons in the accessibility tree",
                         lambda: (b := [n for n, _ in ax_buttons()]) and captions[0] in b and b)
        if [n for n in named if n in captions] != captions:
            fail(f"the accessibility tree holds the main window's buttons as {named}")
        if any("Screen Reader" in (n or "") for n in named):
            fail(f"the page still has a button to switch screen reader support on: {named}")
    focused_on(MAIN, "button", "verbes au present")
    for tabs, title, caption in ((2, "passe simple", "verbes au passe simple"), (2, "imparfait", "verbes a l'imparfait")):
        engine.keys(*[TAB] * tabs)
        focused_on(MAIN, "button", caption)
        engine.keys(SPACE)
        window(title)
        click(title, *next((r, y) for t, *_, r, y in tense_windows() if t == title))
        window(MAIN)
    print(("PASS: on load every button is in the accessibility tree, in a dialog named by its window's title; "
           if CHROMIUM else "PASS: ")
          + "Tab moves the page's focus with the program's, through the main window's buttons in their order, "
          "and Space presses the one both are on")

    # Pressed as a screen reader presses the button it names: its own question, though the
    # program's focus was on the window's first verb.
    press(MAIN, "verbes au present")
    window("present")
    focused_on("present", "button", "Aller")
    for number, verb, typed, spoken in ((1, "Avoir", "x", "C'est mal"), (2, "Avoir", None, "C'est mal"),
                                        (3, "Aller", RIGHT, "C'est correct")):
        press("present", verb)
        window("Conjugaison")
        prompt = f"Conjugue le verbe {verb}"
        focused_on("Conjugaison", "input", prompt)
        attributes = engine.run(FOCUSED + "return [e.value, e.getAttribute('autocapitalize'), "
                                "e.getAttribute('autocorrect'), e.getAttribute('autocomplete'), e.spellcheck];")
        if attributes != ["", "off", "off", "off", False]:
            fail(f"question {number}: the answer field holds {attributes[0]!r}, with autocapitalize, autocorrect, "
                 f"autocomplete and spellcheck {attributes[1:]}, not empty and all off")
        if typed is None:
            engine.keys(ESCAPE)
        else:
            engine.keys(typed)
            held = engine.run(FOCUSED + "return [e.getAttribute('aria-label'), e.value];")
            if held != [prompt, typed]:
                fail(f"question {number}: the page's field {held[0]!r} holds {held[1]!r}, not the {typed!r} typed")
            engine.keys(ENTER)
        wait_for(f"verdict {number} logged", lambda: (v := logged_verdicts()) and len(v) == number and v)
        if logged_verdicts()[-1] != spoken:
            fail(f'question {number} on "{verb}": the log holds {logged_verdicts()}, not "{spoken}" last')
        focused_on("present", "button", verb)
    print("PASS: a verb pressed as a screen reader presses it "
          + ("through the accessibility tree " if CHROMIUM else "through the page's element for it ")
          + 'asks its own question, in the modal dialog "Conjugaison", its field named by the prompt, empty each '
          "time and with no capitals, corrections or completions; the verdicts are logged, and the focus goes "
          "back to the verb")

    # Offline: once its service worker is active, the site is kept whole on the device.
    wait_for("the service worker active", lambda: engine.run(
        "return navigator.serviceWorker.getRegistration().then(r => !!(r && r.active));"))
    server.shutdown()
    server.server_close()
    engine.open(address)
    started("offline start")
    if not engine.run("return !!navigator.serviceWorker.controller;"):
        fail("the page loaded with the server gone is not the service worker's")
    click(MAIN, *tense_windows()[0][1:3], MAIN_CLIENT_HEIGHT)  # "verbes au present"
    window("present")
    answer(RIGHT, "C`est correct", "C'est correct", 1, [])
    print("PASS: with the server gone, the page loaded again starts the program from the files kept, "
          "and a question is judged")

    errors = engine.errors()
    if errors:
        counted = {error: errors.count(error) for error in errors}
        fail(f"{len(errors)} errors in the console during the run:\n"
             + "\n".join(f"  {times} x {error}" for error, times in counted.items()), console=False)
    print("PASS: not one error in the console, nor an uncaught one, from the first load to the last")

except Exception as error:
    # A driver's error says little of what the page went through; its console may say more.
    print(f"FAIL ({engine_name}): the driver failed: {type(error).__name__}: {error}".rstrip())
    checks.console()
    raise
finally:
    engine.quit()
    server.shutdown()
    server.server_close()

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program in a real browser, as a learner meets it: the site served from this machine's
# loopback, opened in Debian's chromium (headless) through its driver.
# - the main window, then every tense window in its place, a wrong answer printed on each, and
#   back: each window compared region by region with the Linux program's screenshot of the same
#   window, OUT/linux-*.png (tests/look/walk.sh), as the Windows program is;
# - three more questions on the présent window: the right answer, a wrong one typed with a Russian
#   keyboard layout's letters, and Cancel: each verdict painted one line below the last, in the
#   window's blue, and added to the page's verdict log that screen readers follow, as the
#   browser's accessibility tree shows;
# - Help and About from the main window's menu, each at its size, beside the main window and the
#   other, none covering another, as a window manager would place them, and each compared with
#   the Linux program's.
# - then, on the page loaded anew, as a learner without a mouse or with a screen reader: from the
#   first window on, with nothing to switch on, every button is in the browser's accessibility tree
#   by its caption, inside a dialog named by its window's title; the page's focus is the program's
#   (Tab moves both through the main window's buttons in their order, and Space presses the one
#   both are on); a button pressed through the tree that is not the focused one opens its own
#   question; the answer field is named by its prompt inside the modal "Conjugaison" dialog, takes
#   no capitals, corrections or completions, is empty each time it opens (the page's own element
#   too), and gives the focus back to the verb button when it closes.
# Screenshots of each step go to OUT, browser-*.png beside linux-*.png.
#   in_browser.py SITE OUT LINUX-BUILD
# where LINUX-BUILD is the Linux program's build, whose button table (tests/button_table.cmake)
# says where to click.
import os
import subprocess
import sys
import time

import chromium
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

site, out, linux_build = sys.argv[1], sys.argv[2], sys.argv[3]
os.makedirs(out, exist_ok=True)
here = os.path.dirname(os.path.abspath(__file__))
COMPARE_LOOK = os.path.join(here, "..", "look", "compare_look.py")
MAIN = "la conjugaison"
with open(os.path.join(linux_build, "main_client_height.txt"), encoding="utf-8") as height:
    MAIN_CLIENT_HEIGHT = int(height.read())
RIGHT = "je vais tu vas il va nous allons vous allez ils vont"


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
    """The program's windows on the page, by title: Qt gives each a frame of its own."""
    found = {}
    hosts = driver.find_elements(By.ID, "qt-shadow-container")
    if not hosts:
        return found
    for frame in hosts[0].shadow_root.find_elements(By.CSS_SELECTOR, ".qt-window"):
        names = frame.find_elements(By.CSS_SELECTOR, ".title-bar .window-name")
        if names and frame.is_displayed():
            found[names[0].get_attribute("textContent")] = frame
    return found


def window(title):
    return wait_for(f'the window "{title}"', lambda: windows().get(title))


def canvas(title):
    return window(title).find_element(By.CSS_SELECTOR, "canvas")


def click(title, x, y, client_height=None):
    """A click at a point of the window's client area; with the client area's height, below a menu
    bar Qt draws above it."""
    surface = canvas(title)
    size = surface.size
    if client_height is not None:
        y += size["height"] - client_height
    ActionChains(driver).move_to_element_with_offset(
        surface, x - size["width"] // 2, y - size["height"] // 2).click().perform()


def keys(*sequence):
    ActionChains(driver).send_keys(*sequence).perform()


def shot(title, name):
    path = os.path.join(out, name)
    canvas(title).screenshot(path)
    return path


def same_look(title, name, client_height=None):
    """The window beside the Linux program's: its client area (below the menu bar), region by region."""
    path = shot(title, f"browser-{name}.png")
    if client_height is None:
        client_height = canvas(title).size["height"]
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
    path = shot(title, "lines.png")
    width, height = (int(v) for v in subprocess.run(
        ["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True).stdout.split())
    pixels = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    tops, inked_before = [], False
    for y in range(height):
        row = pixels[y * width * 3:(y * width + min(width, 250)) * 3]
        inked = any(row[i] < 90 and row[i + 1] < 90 and row[i + 2] > 150 for i in range(0, len(row), 3))
        if inked and not inked_before:
            tops.append(y)
        inked_before = inked
    return tops


def accessibility_tree():
    return driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]


def logged_verdicts():
    """What the browser's accessibility tree holds in the page's verdict log, line by line."""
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


def ax_press(name):
    """Presses the button NAME of the accessibility tree, as a screen reader does on the learner's command."""
    node = wait_for(f'the button "{name}" in the accessibility tree',
                    lambda: next((node for n, node in ax_buttons() if n == name), None))
    target = driver.execute_cdp_cmd("DOM.resolveNode", {"backendNodeId": node})["object"]["objectId"]
    driver.execute_cdp_cmd("Runtime.callFunctionOn",
                           {"objectId": target, "functionDeclaration": "function () { this.click(); }"})


def focused_on(title, tag, name):
    """The page's focus on the element TAG named NAME, inside the dialog that stands for the window
    TITLE, which is modal when TITLE is the answer dialog. Returns the element."""
    def focused():
        return driver.execute_script("""
            let e = document.activeElement;
            while (e && e.shadowRoot && e.shadowRoot.activeElement) e = e.shadowRoot.activeElement;
            if (!e) return null;
            const name = e.getAttribute('aria-label') || e.textContent;
            const dialog = e.closest('[role=dialog]');
            return [e, e.tagName.toLowerCase(), name, dialog && dialog.getAttribute('aria-label'),
                    dialog && dialog.getAttribute('aria-modal') === 'true'];""")
    wanted = [tag, name, title, title == "Conjugaison"]
    seen = None
    end = time.monotonic() + 10
    while time.monotonic() < end:
        seen = focused()
        if seen and seen[1:] == wanted:
            return seen[0]
        time.sleep(0.05)
    fail(f"the page's focus is on {seen[1:] if seen else None}, not on {wanted} (tag, name, dialog, modal)")


def answer(typed, expected_painted, expected_spoken, number, painted_before):
    """Présent window: "Aller", then TYPED (None: Cancel); one more line painted below the lines
    PAINTED_BEFORE (their tops), and logged."""
    click("present", 228, 320)  # "Aller"
    window("Conjugaison")
    if typed is None:
        keys(Keys.ESCAPE)
    else:
        keys(typed)
        if number == 2:
            shot("Conjugaison", "browser-dialog.png")
        keys(Keys.ENTER)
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


server = chromium.serve(site)
driver = chromium.start("--window-size=1600,1000", "--force-device-scale-factor=1", "--lang=ru-RU",
                        prefs={"intl.accept_languages": "ru-RU,ru"}, logs=True)  # a learner's browser
checks = chromium.Checks(driver, os.path.join(out, "failure.png"))
fail, wait_for = checks.fail, checks.wait_for
try:
    driver.get(f"http://127.0.0.1:{server.server_port}/")
    window(MAIN)
    print("PASS: the main window")
    same_look(MAIN, "main", MAIN_CLIENT_HEIGHT)

    for title, tense_x, tense_y, client_height, verb_x, verb_y, return_x, return_y in tense_windows():
        click(MAIN, tense_x, tense_y, MAIN_CLIENT_HEIGHT)
        window(title)
        wait_for("the main window hidden", lambda: MAIN not in windows())
        click(title, verb_x, verb_y)
        window("Conjugaison")
        keys("x", Keys.ENTER)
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
    shot("present", "browser-present-drill.png")
    click("present", 532, 504)  # "page accueil"
    window(MAIN)
    wait_for("the présent window hidden", lambda: "present" not in windows())
    print("PASS: page accueil goes back to the main window")

    # The menu bar's entries, found where their text is, as the Windows comparison finds them.
    menu_height = canvas("la conjugaison").size["height"] - MAIN_CLIENT_HEIGHT
    centres = subprocess.run(
        [sys.executable, COMPARE_LOOK, "menu", shot(MAIN, "main-again.png"), str(menu_height)],
        check=True, capture_output=True, text=True).stdout.split()
    if len(centres) != 2:
        fail(f"the menu bar shows {len(centres)} entries, not 2")
    for centre, title, size, begins in ((centres[0], "О программе", (4680, 3090), "Программа создана её автором"),
                                        (centres[1], "помощь", (4980, 4575), "Вводить текст \nследует на латинеце")):
        surface = canvas("la conjugaison")
        ActionChains(driver).move_to_element_with_offset(
            surface, int(centre) - surface.size["width"] // 2, menu_height // 2 - surface.size["height"] // 2
        ).click().perform()
        shown = canvas(title).size
        if (shown["width"], shown["height"]) != (size[0] // 15, size[1] // 15):
            fail(f'"{title}" is {shown["width"]} x {shown["height"]}, not {size[0] // 15} x {size[1] // 15}')
        same_look(title, "about" if title == "О программе" else "help")
        # Its text, whole, for a screen reader to read: a text box named by the window's title (the
        # focused one, where keys go, holds the line the cursor is on).
        texts = wait_for(f'the text of "{title}" in the accessibility tree', lambda: [
            n.get("value", {}).get("value") for n in accessibility_tree()
            if n.get("role", {}).get("value") == "textbox" and n.get("name", {}).get("value") == title
            and not n.get("ignored") and n.get("value", {}).get("value")])
        if not any(text.startswith(begins) for text in texts):
            fail(f'the text of "{title}" reads {texts} in the accessibility tree, none from {begins!r} on')
    shown = windows()
    if not {"la conjugaison", "О программе", "помощь"} <= set(shown):
        fail(f"after the menu, the windows shown are {list(shown)}")
    frames = {title: frame.rect for title, frame in shown.items()}
    for a, b in (("la conjugaison", "О программе"), ("la conjugaison", "помощь"), ("О программе", "помощь")):
        ra, rb = frames[a], frames[b]
        if (ra["x"] < rb["x"] + rb["width"] and rb["x"] < ra["x"] + ra["width"]
                and ra["y"] < rb["y"] + rb["height"] and rb["y"] < ra["y"] + ra["height"]):
            fail(f'"{b}" covers "{a}": {rb} over {ra}')
    driver.save_screenshot(os.path.join(out, "page.png"))
    print("PASS: About and Help from the menu, each at its size, beside the main window, none covering another, "
          "their texts whole in the accessibility tree")

    # The page anew: the main window has the keyboard, its first button the focus, both the
    # program's and the page's.
    driver.get(f"http://127.0.0.1:{server.server_port}/")
    window(MAIN)
    captions = ["verbes au present", "verbes au passe compose", "verbes au passe simple", "verbes au futur simple",
                "verbes a l'imparfait", "verbes au plus-que-parfait"]
    named = wait_for("the main window's buttons in the accessibility tree",
                     lambda: (b := [n for n, _ in ax_buttons()]) and captions[0] in b and b)
    if [n for n in named if n in captions] != captions:
        fail(f"the accessibility tree holds the main window's buttons as {named}")
    if any("Screen Reader" in (n or "") for n in named):
        fail(f"the page still has a button to switch screen reader support on: {named}")
    focused_on(MAIN, "button", "verbes au present")
    for tabs, title, caption in ((2, "passe simple", "verbes au passe simple"), (2, "imparfait", "verbes a l'imparfait")):
        keys(*[Keys.TAB] * tabs)
        focused_on(MAIN, "button", caption)
        keys(" ")
        window(title)
        click(title, *next((r, y) for t, *_, r, y in tense_windows() if t == title))
        window(MAIN)
    print("PASS: on load every button is in the accessibility tree, in a dialog named by its window's title; "
          "Tab moves the page's focus with the program's, through the main window's buttons in their order, "
          "and Space presses the one both are on")

    # Pressed through the tree, as a screen reader does on the button it names: its own question,
    # though the program's focus was on the window's first verb.
    ax_press("verbes au present")
    window("present")
    focused_on("present", "button", "Aller")
    for number, verb, typed, spoken in ((1, "Avoir", "x", "C'est mal"), (2, "Avoir", None, "C'est mal"),
                                        (3, "Aller", RIGHT, "C'est correct")):
        ax_press(verb)
        window("Conjugaison")
        field = focused_on("Conjugaison", "input", f"Conjugue le verbe {verb}")
        attributes = driver.execute_script(
            "const e = arguments[0]; return [e.value, e.getAttribute('autocapitalize'), "
            "e.getAttribute('autocorrect'), e.getAttribute('autocomplete'), e.spellcheck];", field)
        if attributes != ["", "off", "off", "off", False]:
            fail(f"question {number}: the answer field holds {attributes[0]!r}, with autocapitalize, autocorrect, "
                 f"autocomplete and spellcheck {attributes[1:]}, not empty and all off")
        if typed is None:
            keys(Keys.ESCAPE)
        else:
            keys(typed)
            if driver.execute_script("return arguments[0].value;", field) != typed:
                fail(f"question {number}: the page's field holds {driver.execute_script('return arguments[0].value;', field)!r}, "
                     f"not the {typed!r} typed")
            keys(Keys.ENTER)
        wait_for(f"verdict {number} logged", lambda: (v := logged_verdicts()) and len(v) == number and v)
        if logged_verdicts()[-1] != spoken:
            fail(f'question {number} on "{verb}": the log holds {logged_verdicts()}, not "{spoken}" last')
        focused_on("present", "button", verb)
    print("PASS: a verb pressed through the accessibility tree asks its own question, in the modal dialog "
          '"Conjugaison", its field named by the prompt, empty each time and with no capitals, corrections or '
          "completions; the verdicts are logged, and the focus goes back to the verb")

finally:
    driver.quit()
    server.shutdown()

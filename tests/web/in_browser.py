#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program in a real browser, as a learner meets it: the site served from this machine's
# loopback, opened in Debian's chromium (headless) through its driver.
# - the main window, then the présent window in its place;
# - three questions: the right answer, a wrong one typed with a Russian keyboard layout's letters,
#   and Cancel: each verdict painted one line below the last, in the window's blue, and added to
#   the page's verdict log that screen readers follow, as the browser's accessibility tree shows;
# - "page accueil" back to the main window; Help and About from its menu, the main window still shown;
# Screenshots of each step go to OUT.
#   in_browser.py SITE OUT
import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

site, out = sys.argv[1], sys.argv[2]
os.makedirs(out, exist_ok=True)
MAIN_CLIENT_HEIGHT = 8415 // 15
RIGHT = "je vais tu vas il va nous allons vous allez ils vont"


def fail(message):
    print(f"FAIL: {message}")
    try:
        driver.save_screenshot(os.path.join(out, "failure.png"))
        for entry in driver.get_log("browser")[:12]:
            print("browser:", entry.get("message").replace("\\n", "\n"))
    except Exception:  # noqa: BLE001 - the browser may be gone already
        pass
    sys.exit(1)


def wait_for(what, check, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = check()
        if value:
            return value
        time.sleep(0.05)
    fail(f"timed out waiting for {what}")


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


def click(title, twips_x, twips_y, client_height=None):
    """A click at a point of the window's client area, given in twips (15 to a pixel); with the
    client area's height in pixels, below a menu bar Qt draws above it."""
    surface = canvas(title)
    size = surface.size
    x, y = twips_x // 15, twips_y // 15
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


def verdict_lines(title):
    """The verdict lines painted down the window's left edge, in its own blue."""
    path = shot(title, "lines.png")
    width, height = (int(v) for v in subprocess.run(
        ["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True).stdout.split())
    pixels = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    bands, inked_before = 0, False
    for y in range(height):
        row = pixels[y * width * 3:(y * width + min(width, 250)) * 3]
        inked = any(row[i] < 90 and row[i + 1] < 90 and row[i + 2] > 150 for i in range(0, len(row), 3))
        bands += inked and not inked_before
        inked_before = inked
    return bands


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


def answer(typed, expected_painted, expected_spoken, number):
    """Présent window: "Aller", then TYPED (None: Cancel); one more line painted and logged."""
    click("present", 2640 + 700, 4440 + 360)  # "Aller"
    window("Conjugaison")
    if typed is None:
        keys(Keys.ESCAPE)
    else:
        keys(typed, Keys.ENTER)
    wait_for("the dialog to close", lambda: "Conjugaison" not in windows())
    lines = wait_for(f"verdict {number} painted", lambda: (n := verdict_lines("present")) >= number and n)
    if lines != number:
        fail(f"{lines} lines on the page after {number} answers")
    logged = wait_for(f"verdict {number} logged", lambda: (v := logged_verdicts()) and len(v) >= number and v)
    if len(logged) != number or logged[-1] != expected_spoken:
        fail(f'expected "{expected_spoken}" logged as verdict {number}, the log holds {logged}')
    print(f'PASS: "{expected_painted}" painted as line {number} and logged as "{expected_spoken}"')


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=site))
threading.Thread(target=server.serve_forever, daemon=True).start()

options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--window-size=1600,1000", "--force-device-scale-factor=1", "--lang=ru-RU",
                 f"--user-data-dir={tempfile.mkdtemp()}"):
    options.add_argument(argument)
options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
try:
    driver.get(f"http://127.0.0.1:{server.server_port}/")
    window("la conjugaison")
    print("PASS: the main window")
    shot("la conjugaison", "main.png")

    click("la conjugaison", 360 + 1300, 1680 + 540, MAIN_CLIENT_HEIGHT)  # "verbes au present"
    window("present")
    wait_for("the main window hidden", lambda: "la conjugaison" not in windows())
    print("PASS: the présent window in place of the main window")

    answer(RIGHT, "C`est correct", "C'est correct", 1)
    answer("я иду ты идёшь", "C`est mal", "C'est mal", 2)
    answer(None, "C`est mal", "C'est mal", 3)
    shot("present", "present.png")

    click("present", 6960 + 1000, 7200 + 360)  # "page accueil"
    window("la conjugaison")
    wait_for("the présent window hidden", lambda: "present" not in windows())
    print("PASS: page accueil goes back to the main window")

    # The menu bar's entries, found where their text is, as the Windows comparison finds them.
    menu_height = canvas("la conjugaison").size["height"] - MAIN_CLIENT_HEIGHT
    centres = subprocess.run(
        [sys.executable, os.path.join(os.path.dirname(__file__), "..", "windows", "compare_look.py"),
         "menu", shot("la conjugaison", "main-again.png"), str(menu_height)],
        check=True, capture_output=True, text=True).stdout.split()
    if len(centres) != 2:
        fail(f"the menu bar shows {len(centres)} entries, not 2")
    for centre, title, size in ((centres[0], "О программе", (4680, 3090)), (centres[1], "помощь", (4980, 4575))):
        surface = canvas("la conjugaison")
        ActionChains(driver).move_to_element_with_offset(
            surface, int(centre) - surface.size["width"] // 2, menu_height // 2 - surface.size["height"] // 2
        ).click().perform()
        shown = canvas(title).size
        if (shown["width"], shown["height"]) != (size[0] // 15, size[1] // 15):
            fail(f'"{title}" is {shown["width"]} x {shown["height"]}, not {size[0] // 15} x {size[1] // 15}')
        shot(title, f"{'about' if title == 'О программе' else 'help'}.png")
    if not {"la conjugaison", "О программе", "помощь"} <= set(windows()):
        fail(f"after the menu, the windows shown are {list(windows())}")
    driver.save_screenshot(os.path.join(out, "page.png"))
    print("PASS: About and Help from the menu, each at its size, the main window still shown")

finally:
    driver.quit()
    server.shutdown()

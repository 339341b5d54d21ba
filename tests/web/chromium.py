# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the browser tests and the benchmark share: Debian's chromium, headless, in a new profile and
# away from the network's own services, driven through chromium-driver; a quiet static server of a
# folder on the loopback, as python3 -m http.server is; and a test's failure and waits.
import functools
import http.server
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# What a phone's browser calls itself: pages and Chromium's emulation tell a phone by it.
PHONE_USER_AGENT = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
                    "Chrome/156.0.0.0 Mobile Safari/537.36")
# The phone the tests and the bench emulate: an upright phone's screen in CSS pixels and its pixel
# ratio, and the slow network of a school or a mobile connection (150 ms, 1.6 Mbit/s down,
# 750 kbit/s up), as DevTools' Emulation and Network domains take them.
PHONE_SCREEN = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}
SLOW_NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 1_600_000 / 8,
                "uploadThroughput": 750_000 / 8}


def start(*arguments, prefs=None, logs=False):
    """Chromium with ARGUMENTS added to the usual ones; PREFS for its profile; LOGS keeps the
    page's console for a failure to show."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     f"--user-data-dir={tempfile.mkdtemp()}", *arguments):
        options.add_argument(argument)
    if prefs:
        options.add_experimental_option("prefs", prefs)
    if logs:
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder, handler=QuietHandler):
    """A static server of FOLDER on the loopback, in a thread of its own."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Checks:
    """A test's failure, with a screenshot to SCREENSHOT and the page's console, and its waits."""

    def __init__(self, driver, screenshot):
        self.driver, self.screenshot = driver, screenshot

    def fail(self, message):
        print(f"FAIL: {message}")
        try:
            self.driver.save_screenshot(self.screenshot)
            for entry in self.driver.get_log("browser")[:12]:
                print("browser:", entry.get("message").replace("\\n", "\n"))
        except Exception:  # noqa: BLE001 - the browser may be gone already, or keep no console
            pass
        sys.exit(1)

    def wait_for(self, what, check, seconds=30):
        """CHECK's value once it has one; WHAT says what was awaited, or tells it when called."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            value = check()
            if value:
                return value
            time.sleep(0.05)
        self.fail(f"timed out waiting for {what() if callable(what) else what}")


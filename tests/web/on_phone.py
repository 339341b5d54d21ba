#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program on a phone and a tablet, as Debian's chromium (headless) emulates them through its
# DevTools protocol: their screens, pixel ratios, touch and a mobile browser's handling of the
# page's viewport; the site served from this machine's loopback, from a subfolder.
# - phone upright, phone sideways and tablet: the main window, every tense window and the answer
#   dialog lie wholly in view, the page neither scrolled nor zoomed in, and zoomed out for the
#   largest frame the program drew; a drill by taps and text inserted or composed word by word as
#   a phone's keyboard does, right and wrong, each verdict logged; a long line typed moves
#   nothing; a window dragged past the page's edge stops there; with the phone's keyboard up (the
#   page shorter) the dialog stays in view; the field holds nothing at the second question and
#   asks for no capitals, corrections or completions; the keyboard's Enter confirms, and the
#   field gives the focus up on closing;
# - a long press and a pinch leave the page as it was, and the next tap still presses; Help and
#   About open in view, on top, and a tap on their close button closes them;
# - the web app manifest passes Chromium's installability check;
# - after one visit the service worker has kept the site: with the server gone, a reload starts
#   the program (tests/web/hosting.py has the hosts and the releases).
# Screenshots of each profile go to OUT, phone-*.png.
#   on_phone.py SITE OUT
import base64
import functools
import http.server
import os
import shutil
import sys
import tempfile
import threading
import time

import chromium

site, out = sys.argv[1], sys.argv[2]
os.makedirs(out, exist_ok=True)
MAIN = "la conjugaison"
PROFILES = (  # name, CSS width and height, pixel ratio, orientation
    ("upright", chromium.PHONE_SCREEN["width"], chromium.PHONE_SCREEN["height"],
     chromium.PHONE_SCREEN["deviceScaleFactor"], "portraitPrimary"),
    ("sideways", chromium.PHONE_SCREEN["height"], chromium.PHONE_SCREEN["width"],
     chromium.PHONE_SCREEN["deviceScaleFactor"], "landscapePrimary"),
    ("tablet", 820, 1180, 2, "portraitPrimary"),
)
RIGHT = "je vais tu vas il va nous allons vous allez ils vont"
LONG = ("je me suis souvenu tu t`es souvenu il s`est souvenu nous nous sommes souvenus vous vous etes "
        "souvenus ils se sont souvenus je me suis souvenu tu t`es souvenu il s`est souvenu")


def cdp(command, **parameters):
    return driver.execute_cdp_cmd(command, parameters)


def js(script, *arguments):
    return driver.execute_script(script, *arguments)


WINDOWS = """
    const host = document.getElementById('qt-shadow-container');
    const found = {};
    if (!host) return found;
    for (const frame of host.shadowRoot.querySelectorAll('.qt-window')) {
        const name = frame.querySelector('.title-bar .window-name');
        const r = frame.getBoundingClientRect();
        if (name && r.width > 0 && getComputedStyle(frame).display !== 'none')
            found[name.textContent] = [r.left, r.top, r.width, r.height];
    }
    return found;"""


def windows():
    """The program's windows on the page by title, each [left, top, width, height] in page pixels."""
    return js(WINDOWS)


def window(title):
    return wait_for(f'the window "{title}"', lambda: windows().get(title))


def view():
    """The part of the page on the screen, in page pixels, and how far the page is scrolled."""
    return js("""const v = window.visualViewport;
        return {left: v.pageLeft, top: v.pageTop, width: v.width, height: v.height, scale: v.scale,
                scrollX: window.scrollX, scrollY: window.scrollY};""")


def in_view(title, where):
    """TITLE's window wholly on the screen, the page not scrolled."""
    def check():
        frame = windows().get(title)
        v = view()
        return frame and v["scrollX"] == 0 and v["scrollY"] == 0 \
            and frame[0] >= v["left"] - 0.5 and frame[1] >= v["top"] - 0.5 \
            and frame[0] + frame[2] <= v["left"] + v["width"] + 0.5 \
            and frame[1] + frame[3] <= v["top"] + v["height"] + 0.5
    end = time.monotonic() + 5
    while time.monotonic() < end:
        if check():
            return
        time.sleep(0.05)
    fail(f'{where}: "{title}" at {windows().get(title)} is not wholly in view {view()}')


def button_centre(title, name):
    """The centre, in page pixels, of the button NAME of TITLE's window, where the program's
    accessibility layer lays its element over it."""
    def find():
        return js("""
            const host = document.getElementById('qt-shadow-container');
            for (const dialog of host ? host.shadowRoot.querySelectorAll('[role=dialog]') : []) {
                if (dialog.getAttribute('aria-label') !== arguments[0]) continue;
                for (const b of dialog.querySelectorAll('button')) {
                    const r = b.getBoundingClientRect();
                    if (b.textContent === arguments[1] && r.width > 0)
                        return [r.left + r.width / 2, r.top + r.height / 2];
                }
            }
            return null;""", title, name)
    return wait_for(f'the button "{name}" of "{title}"', find)


def buttons(title):
    return wait_for(f'the buttons of "{title}"', lambda: js("""
        const host = document.getElementById('qt-shadow-container');
        for (const dialog of host ? host.shadowRoot.querySelectorAll('[role=dialog]') : [])
            if (dialog.getAttribute('aria-label') === arguments[0])
                return Array.from(dialog.querySelectorAll('button'), b => b.textContent);
        return null;""", title))


def on_screen(point):
    """A point of the page where touches land: in the page's pixels, from the visible part's corner."""
    v = view()
    return (point[0] - v["left"], point[1] - v["top"])


def touch(kind, *points):
    cdp("Input.dispatchTouchEvent", type=kind,
        touchPoints=[{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)])


def tap(point, hold=0.05):
    x, y = on_screen(point)
    touch("touchStart", (x, y))
    time.sleep(hold)
    touch("touchEnd")


def tap_button(title, name):
    tap(button_centre(title, name))


def press_enter():
    for kind in ("keyDown", "keyUp"):
        cdp("Input.dispatchKeyEvent", type=kind, key="Enter", code="Enter", windowsVirtualKeyCode=13,
            nativeVirtualKeyCode=13, **({"text": "\r"} if kind == "keyDown" else {}))


def focused_field():
    """The page's focused element, through the shadow roots: its tag, value and what it asks the
    phone's keyboard for."""
    return js("""
        let e = document.activeElement;
        while (e && e.shadowRoot && e.shadowRoot.activeElement) e = e.shadowRoot.activeElement;
        if (!e) return null;
        return {tag: e.tagName.toLowerCase(), value: e.value, name: e.getAttribute('aria-label'),
                autocapitalize: e.getAttribute('autocapitalize'), autocorrect: e.getAttribute('autocorrect'),
                autocomplete: e.getAttribute('autocomplete'), spellcheck: e.spellcheck,
                enterkeyhint: e.getAttribute('enterkeyhint')};""")


def logged():
    return js("return Array.from(document.getElementById('verdicts').children, c => c.textContent);")


def shot(name):
    data = cdp("Page.captureScreenshot", format="png")["data"]
    with open(os.path.join(out, f"phone-{name}.png"), "wb") as f:
        f.write(base64.b64decode(data))


def emulate(width, height, ratio, orientation):
    cdp("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio, mobile=True,
        screenWidth=width, screenHeight=height,
        screenOrientation={"type": orientation, "angle": 0 if orientation.startswith("portrait") else 90})


def compose(typed):
    """TYPED as a phone's keyboard sends it: each word composed letter by letter, then committed,
    and the space after it."""
    for number, word in enumerate(typed.split(" ")):
        if number:
            cdp("Input.insertText", text=" ")
        for end in range(1, len(word) + 1):
            cdp("Input.imeSetComposition", text=word[:end], selectionStart=end, selectionEnd=end)
        cdp("Input.insertText", text=word)


def ask(profile, title, verb, typed, expected, number, composed=False):
    """On TITLE's window: VERB tapped, the dialog in view, TYPED inserted as a phone's keyboard
    inserts text (or COMPOSED word by word), then its Enter; the verdict EXPECTED logged after
    the window's others."""
    before = len(logged())
    tap_button(title, verb)
    window("Conjugaison")
    in_view("Conjugaison", f"{profile}, {title}")
    # Named by the question's prompt (one of the stored prompts names no verb).
    prompt = "Conjugue le verbe"
    end = time.monotonic() + 10
    while (field := focused_field()) is None or field["tag"] != "input" \
            or field["name"] not in (prompt, f"{prompt} {verb}"):
        if time.monotonic() > end:
            fail(f"{profile}: on {title}, the page's focus is on {field}, not on the field named {prompt!r}")
        time.sleep(0.05)
    wanted = {"value": "", "autocapitalize": "off", "autocorrect": "off", "autocomplete": "off",
              "spellcheck": False, "enterkeyhint": "done"}
    seen = {k: field[k] for k in wanted}
    if seen != wanted:
        fail(f"{profile}, question {number}: the answer field is {seen}, not {wanted}")
    if composed:
        compose(typed)
    else:
        cdp("Input.insertText", text=typed)
    press_enter()
    wait_for("the dialog to close", lambda: "Conjugaison" not in windows())
    verdicts = wait_for(f"verdict {number} logged", lambda: len(v := logged()) > before and v)
    if len(verdicts) != before + 1 or verdicts[-1] != expected:
        fail(f"{profile}: after question {number} on {verb} the log holds {verdicts}, not one more line {expected!r}")
    after = focused_field()
    if after and after["tag"] in ("input", "textarea"):
        fail(f"{profile}: the field keeps the focus after the dialog closed, so the phone's keyboard stays up")


class Server:
    """A plain static server of ROOT on loopback, which can be stopped and started again."""

    def __init__(self, root):
        self.root, self.port, self.httpd = root, 0, None

    def start(self):
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", self.port),
                                                     functools.partial(chromium.QuietHandler, directory=self.root))
        self.port = self.httpd.server_port
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


# The site in a subfolder of the server's folder, as on a school's server.
root = tempfile.mkdtemp()
served = os.path.join(root, "conjugaison")
shutil.copytree(site, served)
server = Server(root)
server.start()
address = lambda: f"http://127.0.0.1:{server.port}/conjugaison/"  # noqa: E731

driver = chromium.start("--window-size=1000,1200", "--lang=ru-RU", prefs={"intl.accept_languages": "ru-RU,ru"},
                        logs=True)
checks = chromium.Checks(driver, os.path.join(out, "phone-failure.png"))
fail, wait_for = checks.fail, checks.wait_for
try:
    cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    cdp("Page.addScriptToEvaluateOnNewDocument", source="window.addEventListener("
        "'conjugaison-largest-window', event => { window.toldLargest = event.detail; });")
    cdp("Emulation.setUserAgentOverride", userAgent=chromium.PHONE_USER_AGENT, platform="Linux armv8l")
    for profile, width, height, ratio, orientation in PROFILES:
        emulate(width, height, ratio, orientation)
        driver.get(address())
        window(MAIN)
        in_view(MAIN, profile)
        time.sleep(0.5)  # the page settles at its zoom
        in_view(MAIN, profile)
        shot(f"{profile}-main")
        tenses = [b for b in buttons(MAIN) if b.startswith("verbes")]
        if len(tenses) != 6:
            fail(f"{profile}: the main window has the tense buttons {tenses}")
        frames = [windows()[MAIN][2:]]
        for number, tense in enumerate(tenses, 1):
            tap_button(MAIN, tense)
            wait_for("the main window hidden", lambda: MAIN not in windows())
            title = wait_for("a tense window", lambda: next(iter(windows()), None))
            in_view(title, profile)
            frames.append(windows()[title][2:])
            verbs = [b for b in buttons(title) if b != "page accueil"]
            ask(profile, title, verbs[0], "x", "C'est mal", number)
            in_view(title, profile)
            if number == 1:
                # The présent window: the right answer, a long line that moves nothing, and the
                # dialog above the phone's keyboard, which makes the page shorter while it is up.
                ask(profile, title, "Aller", RIGHT, "C'est correct", 2, composed=True)
                before = (windows(), view())
                tap_button(title, "Aller")
                window("Conjugaison")
                wait_for("the answer field focused", lambda: (f := focused_field()) and f["tag"] == "input")
                cdp("Input.insertText", text=LONG)
                time.sleep(0.3)
                moved = (windows(), view())
                if {k: v for k, v in moved[0].items() if k != "Conjugaison"} != before[0] or moved[1] != before[1]:
                    fail(f"{profile}: typing a long line moved the page: {before} then {moved}")
                emulate(width, height * 55 // 100, ratio, orientation)
                time.sleep(0.5)
                in_view("Conjugaison", f"{profile}, the keyboard up")
                shot(f"{profile}-dialog")
                press_enter()
                wait_for("the dialog to close", lambda: "Conjugaison" not in windows())
                emulate(width, height, ratio, orientation)
                wait_for("the third verdict", lambda: len(logged()) == 3)
                in_view(title, f"{profile}, the keyboard gone")
                shot(f"{profile}-tense")
            tap_button(title, "page accueil")
            window(MAIN)
            in_view(MAIN, profile)
        # The page was zoomed out for the largest frame the program told it: the largest drawn.
        told = js("return window.toldLargest;")
        drawn = [max(f[0] for f in frames), max(f[1] for f in frames)]
        if not told or abs(told["width"] - drawn[0]) > 1 or abs(told["height"] - drawn[1]) > 1:
            fail(f"{profile}: the program told the page its largest frame is {told}, the largest drawn is {drawn}")
        # A long press on the window's background and a pinch on it: the page stays at its zoom,
        # and a tap still presses.
        scale = view()["scale"]
        x, y, w, h = windows()[MAIN]
        tap((x + w * 0.5, y + h * 0.97), hold=1.2)
        a, b = on_screen((x + w * 0.45, y + h * 0.6)), on_screen((x + w * 0.55, y + h * 0.6))
        touch("touchStart", a, b)
        for step in range(1, 11):
            touch("touchMove", (a[0] - 8 * step, a[1]), (b[0] + 8 * step, b[1]))
            time.sleep(0.02)
        touch("touchEnd")
        time.sleep(0.3)
        if abs(view()["scale"] - scale) > 1e-6:
            fail(f"{profile}: a pinch zoomed the page from {scale} to {view()['scale']}")
        in_view(MAIN, f"{profile}, after a long press and a pinch")
        # Its title bar dragged far past the page's corner: the window stops at the edge.
        x, y, w, h = windows()[MAIN]
        start = on_screen((x + w / 2, y + 10))
        touch("touchStart", start)
        for step in range(1, 21):
            touch("touchMove", (start[0] + 40 * step, start[1] + 60 * step))
            time.sleep(0.02)
        touch("touchEnd")
        time.sleep(0.3)
        if windows()[MAIN] == [x, y, w, h]:
            fail(f"{profile}: dragging the title bar did not move the main window")
        in_view(MAIN, f"{profile}, dragged past the corner")
        # Help and About from the menu: each in view, on top when opened, and closed by a tap on
        # its title bar's close button.
        for entry, title in (("Помощь", "помощь"), ("О программе", "О программе")):
            tap_button(MAIN, entry)
            window(title)
            in_view(title, profile)
            close = js("""
                const host = document.getElementById('qt-shadow-container');
                for (const frame of host.shadowRoot.querySelectorAll('.qt-window')) {
                    if (frame.querySelector('.title-bar .window-name')?.textContent !== arguments[0]) continue;
                    const buttons = frame.querySelectorAll('.title-bar .action-button');
                    const r = buttons[buttons.length - 1].getBoundingClientRect();
                    const x = r.left + r.width / 2, y = r.top + r.height / 2;
                    const top = host.shadowRoot.elementFromPoint(x, y);
                    return frame.contains(top) ? [x, y] : null;
                }
                return null;""", title)
            if not close:
                fail(f"{profile}: the close button of {title!r} is covered")
            if title == "О программе":
                shot(f"{profile}-about")
            tap(close)
            wait_for(f"{title} closed", lambda: title not in windows())
        tap_button(MAIN, tenses[0])
        wait_for("a tense window after the pinch", lambda: MAIN not in windows() and windows())
        print(f"PASS: {profile} ({width} x {height}): every window in view at zoom {scale:.2f}, "
              "a drill by taps and the phone's keyboard, right and wrong; a long line moves nothing; "
              "the dialog in view with the keyboard up; a long press and a pinch change nothing; "
              "Help and About in view and closed by a tap")

    # Installable.
    errors = cdp("Page.getInstallabilityErrors")["installabilityErrors"]
    if errors:
        fail(f"Chromium's installability check says {errors}")
    manifest = cdp("Page.getAppManifest")
    if manifest.get("errors"):
        fail(f"the manifest has errors: {manifest['errors']}")
    print("PASS: installable, the manifest without errors")

    # Offline: the service worker has kept every file once it is active.
    wait_for("the service worker active", lambda: js(
        "return navigator.serviceWorker.getRegistration().then(r => !!(r && r.active));"))
    server.stop()
    driver.get(address())
    window(MAIN)
    tap_button(MAIN, "verbes au present")
    window("present")
    print("PASS: with the server gone, a reload starts the program from the files kept")

finally:
    driver.quit()
    server.stop()

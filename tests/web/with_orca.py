#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The browser program as a blind learner meets it: Orca, the screen reader, with Debian's chromium
# or firefox-esr (not headless) on an X server with a window manager, an accessibility bus and a
# session bus of the test's own, the site served from this machine's loopback. Keys go only through
# the X server (xdotool), as a learner's keyboard's would; what the learner hears is Orca's speech,
# read from its debug log.
# - on load, with nothing to switch on first, the main window and its focused button are named;
# - Tab twice to "verbes au passe simple" and Enter: the passé simple window's caption is heard
#   and its first verb; Tab to the second verb, "Etre", and Enter: the answer dialog "Conjugaison"
#   and its prompt "Conjugue le verbe Etre", the question of the verb the reader named;
# - the right answer, a wrong one and Escape, each heard as its verdict, and the dialog opened
#   again each time on "Etre" without the text typed before, and heard as it opens: by Enter after
#   a verdict, by Space after Escape;
# - in Orca's browse mode, its key for the next button names another verb than the one the program's
#   focus is on, and Enter asks that verb's question, heard;
# - back to the main window by the tense window's own button, into another tense window, and its
#   first verb's question heard there too.
# Prints what Orca said after each key, and leaves its debug log in OUT.
#   with_orca.py BROWSER SITE OUT         (BROWSER: chromium or firefox; on an X server:
#                                          tests/e2e/with_x.sh)
import functools
import http.server
import json
import os
import re
import subprocess
import sys
import tempfile
import threading
import time

browser, site, out = sys.argv[1], sys.argv[2], sys.argv[3]
os.makedirs(out, exist_ok=True)
work = tempfile.mkdtemp()
speech_log = os.path.join(out, f"orca-{browser}-debug.out")
ETRE_RIGHT = "je fus tu fus il fut nous fumes vous futes ils furent"
ETRE_WRONG = "je suis tu es"
processes = []
transcript = []


def fail(message):
    print(f"FAIL: {message}")
    print("Orca said, key by key:")
    for line in transcript:
        print("  " + line)
    sys.exit(1)


def start(name, *command, env=None):
    log = open(os.path.join(work, f"{name}.log"), "w", encoding="utf-8")
    process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                               env=env, start_new_session=True)
    processes.append(process)
    return process


# Orca writes its debug log to a terminal, which Python writes a line at a time: to a file, the
# last things said could wait in Orca's buffer until it had more to say.
debug_master, debug_terminal = os.openpty()
debug_lines = []


def read_debug_log():
    with open(speech_log, "wb") as copy:
        while True:
            try:
                chunk = os.read(debug_master, 65536)
            except OSError:
                return
            if not chunk:
                return
            copy.write(chunk)
            copy.flush()
            debug_lines.append(chunk)


threading.Thread(target=read_debug_log, daemon=True).start()


def spoken_lines():
    """Everything Orca has said so far, in order: its debug log's SPEECH OUTPUT lines."""
    text = b"".join(debug_lines).decode("utf-8", errors="replace")
    # Each line: SPEECH OUTPUT: 'what was said' and, maybe, how it was said (Orca 43 writes that
    # without a space before it).
    return re.findall(r"SPEECH OUTPUT: '(.*)' ?(?:\{.*\}|None)?\r?$", text, re.MULTILINE)


KEY_ECHO = re.compile(r"^(tab|return|space|escape|shift|[a-z]|)\s*$", re.IGNORECASE)


def said_after(action, label, until, seconds=20):
    """Does ACTION, then gathers what Orca says until UNTIL(speech) holds and Orca has been quiet
    for a moment. Returns the speech (without its echo of the keys) as one string."""
    before = len(spoken_lines())
    action()
    end = time.monotonic() + seconds
    last_count, quiet_since = before, time.monotonic()
    speech = ""
    while time.monotonic() < end:
        lines = spoken_lines()[before:]
        # Orca 43 names the role "push button", Orca 48 "button".
        speech = " ".join(line.strip() for line in lines if not KEY_ECHO.match(line)).replace("push button", "button")
        if len(lines) + before != last_count:
            last_count, quiet_since = len(lines) + before, time.monotonic()
        if until(speech) and time.monotonic() - quiet_since > 1.0:
            break
        time.sleep(0.1)
    transcript.append(f"{label}: {speech}")
    print(f"{label}: {speech}")
    if not until(speech):
        fail(f"after {label}, Orca did not say what was expected")
    return speech


def verdict_once(verdict, verb):
    """The verdict heard once (from the page's log), and the focus back on the verb."""
    def heard(speech):
        return verdict in speech and verb in speech
    return heard


def check_once(speech, verdict):
    if speech.count(verdict) != 1:
        fail(f'"{verdict}" was said {speech.count(verdict)} times, not once: "{speech}"')


def dialog_opened(prompt):
    """The answer dialog heard as it opens: its title, its field's prompt, and Orca in its focus
    mode, where the keys typed next are the answer's (in its browse mode they are its commands)."""
    return has("Conjugaison", prompt, "focus mode")


def pressed_until_named(name, label, caption, tries):
    """Presses the key NAME until Orca names the button CAPTION, at most TRIES times."""
    for _ in range(tries):
        if caption in said_after(key(name), label, has("button")):
            return
    fail(f'{label} never reached "{caption}"')


def key(*names):
    def press():
        for name in names:
            subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
            time.sleep(0.3)
    return press


def typed(text):
    return lambda: subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def has(*parts):
    return lambda speech: all(part.lower() in speech.lower() for part in parts)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


try:
    # A desktop's window manager, which gives the browser's window the focus as it opens.
    start("openbox", "openbox", "--sm-disable")
    deadline = time.monotonic() + 20
    while "window id" not in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                            capture_output=True, text=True).stdout:
        if time.monotonic() > deadline:
            fail("the window manager never started")
        time.sleep(0.1)
    # A session bus and an accessibility bus of the test's own; Orca with settings of its own.
    bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                         check=True, capture_output=True, text=True).stdout.split()
    os.environ["DBUS_SESSION_BUS_ADDRESS"], bus_pid = bus[0], int(bus[1])
    os.environ["XDG_RUNTIME_DIR"] = os.path.join(work, "run")
    os.environ["HOME"] = os.path.join(work, "home")
    os.makedirs(os.environ["XDG_RUNTIME_DIR"], mode=0o700)
    os.makedirs(os.environ["HOME"])
    # The browser joins the accessibility bus whether or not it has seen a screen reader start.
    os.environ["ACCESSIBILITY_ENABLED"] = "1"
    start("at-spi-bus", "/usr/libexec/at-spi-bus-launcher", "--launch-immediately")
    # Orca, started before the accessibility bus answers, can wait on it for good.
    deadline = time.monotonic() + 30
    while subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
                          "org.a11y.Bus.GetAddress"], capture_output=True).returncode != 0:
        if time.monotonic() > deadline:
            fail("the accessibility bus never answered")
        time.sleep(0.1)
    # No braille display here: Orca would try to reach one on each change of focus, and can stall.
    orca_settings = os.path.join(work, "orca")
    os.makedirs(orca_settings)
    with open(os.path.join(orca_settings, "user-settings.conf"), "w", encoding="utf-8") as settings:
        json.dump({"general": {"enableBraille": False, "enableBrailleMonitor": False},
                   "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": {"profile": ["Default", "default"], "enableBraille": False}}},
                  settings)
    # Orca starts only where no other runs as this user (one test at a time on a machine).
    deadline = time.monotonic() + 20
    while (others := subprocess.run(["pgrep", "-a", "-x", "orca"], capture_output=True, text=True).stdout):
        if time.monotonic() > deadline:
            fail(f"another Orca runs on this machine: {others.strip()}")
        time.sleep(0.2)
    start("orca", "orca", "--debug-file", os.ttyname(debug_terminal), "-u", orca_settings)
    deadline = time.monotonic() + 30
    while not spoken_lines():
        if time.monotonic() > deadline:
            fail("Orca never started speaking")
        time.sleep(0.1)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    address = f"http://127.0.0.1:{server.server_port}/"
    profile = os.path.join(work, "profile")
    if browser == "chromium":
        command = ["chromium", "--disable-gpu", "--disable-quic", "--no-first-run", "--no-default-browser-check",
                   "--disable-background-networking", "--disable-component-update", "--disable-sync",
                   "--disable-features=Translate", "--force-renderer-accessibility", "--window-size=1280,1000",
                   "--window-position=0,0", "--force-device-scale-factor=1", "--lang=ru-RU",
                   f"--user-data-dir={profile}", address]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            command.insert(1, "--no-sandbox")
        # A learner who reads French: the browser offers no translation of the page.
        os.makedirs(os.path.join(profile, "Default"))
        with open(os.path.join(profile, "Default", "Preferences"), "w", encoding="utf-8") as preferences:
            preferences.write('{"translate": {"enabled": false}}')
    else:
        # A new profile that opens the page alone: no welcome, default-browser or data-policy
        # pages before it, no translation offered, a learner's languages.
        command = ["firefox-esr", "--no-remote", "--new-instance", "--profile", profile,
                   "--width", "1280", "--height", "1000", address]
        os.makedirs(profile)
        with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as preferences:
            for name, value in (("browser.shell.checkDefaultBrowser", "false"),
                                ("browser.startup.homepage_override.mstone", '"ignore"'),
                                ("browser.aboutwelcome.enabled", "false"),
                                ("datareporting.policy.dataSubmissionPolicyBypassNotification", "true"),
                                ("toolkit.telemetry.reportingpolicy.firstRun", "false"),
                                ("browser.translations.enable", "false"),
                                ("intl.accept_languages", '"ru-RU, ru"'),
                                ("layout.css.devPixelsPerPx", '"1.0"')):
                preferences.write(f"user_pref({json.dumps(name)}, {value});\n")

    said_after(lambda: start(browser, *command), "load", has("verbes au present", "button"), seconds=60)
    said_after(key("Tab", "Tab"), "Tab, Tab", has("verbes au passe simple", "button"))
    said_after(key("Return"), "Enter", has("passe simple", "Avoir", "button"))
    said_after(key("Tab"), "Tab", has("Etre", "button"))
    said_after(key("Return"), "Enter", dialog_opened("Conjugue le verbe Etre"))
    said_after(typed(ETRE_RIGHT), "the right answer typed", lambda speech: True)
    check_once(said_after(key("Return"), "Enter", verdict_once("C'est correct", "Etre button")), "C'est correct")
    said_after(key("Return"), "Enter", dialog_opened("Conjugue le verbe Etre"))
    said_after(typed(ETRE_WRONG), "a wrong answer typed", lambda speech: True)
    check_once(said_after(key("Return"), "Enter", verdict_once("C'est mal", "Etre button")), "C'est mal")
    third = said_after(key("Return"), "Enter", dialog_opened("Conjugue le verbe Etre"))
    if "je" in third.split() or "fus" in third or "suis" in third:
        fail(f'the third question read back text typed before: "{third}"')
    check_once(said_after(key("Escape"), "Escape", verdict_once("C'est mal", "Etre button")), "C'est mal")
    said_after(key("space"), "Space", dialog_opened("Conjugue le verbe Etre"))
    check_once(said_after(key("Escape"), "Escape", verdict_once("C'est mal", "Etre button")), "C'est mal")

    # With the screen reader's own keys: in browse mode, "b" moves its cursor to the next button
    # and Enter presses the one it named.
    mode = said_after(key("Insert+a"), "Orca+A", has("mode"))
    if "focus mode" in mode.lower():
        said_after(key("Insert+a"), "Orca+A", has("browse mode"))
    named = said_after(key("b"), "b (browse mode: the next button)", lambda speech: re.search(r"(\w+) button", speech))
    verb = re.findall(r"(\w+) button", named)[-1]
    if verb == "Etre":
        fail("in browse mode Orca's next button is the one the program's focus is on already")
    said_after(key("Return"), "Enter", dialog_opened(f"Conjugue le verbe {verb}"))
    said_after(key("Escape"), "Escape", has("C'est mal", verb))

    # Back to the main window by the tense window's last button, and into another tense window.
    # (Where browse mode's next button is, and so how far back the last button lies, is Orca's.)
    pressed_until_named("shift+Tab", "Shift+Tab", "page accueil", 8)
    said_after(key("Return"), "Enter", has("la conjugaison", "button"))
    pressed_until_named("Tab", "Tab", "verbes au futur simple", 6)
    said_after(key("Return"), "Enter", has("futur simple", "Avoir", "button"))
    said_after(key("Return"), "Enter", dialog_opened("Conjugue le verbe Avoir"))
    said_after(key("Escape"), "Escape", has("C'est mal", "Avoir"))
    print(f"PASS: with Orca in {browser} and nothing to switch on, the windows, the buttons the learner moves to, "
          "the dialog and its prompt on each opening and each verdict are heard, and Enter presses the button "
          "Orca named")
finally:
    for process in reversed(processes):
        try:
            os.killpg(process.pid, 15)
        except ProcessLookupError:
            pass
    for process in processes:
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, 9)
            # Reaped before the test ends: Orca refuses to start while another process of its
            # name exists, a dead one not yet reaped among them.
            process.wait()
    if "bus_pid" in globals():
        try:
            os.kill(bus_pid, 15)
        except ProcessLookupError:
            pass

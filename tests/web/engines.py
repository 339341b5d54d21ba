# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The three browser engines a learner's browser may be made with, behind one small driver:
# Debian's chromium (headless, through chromium-driver), firefox-esr (headless, spoken to in
# WebDriver BiDi, for which Debian has no driver of its own) and WebKitGTK's MiniBrowser (through
# WebKitWebDriver, its console read through its inspector; it needs an X server). Each in a new
# profile, with a viewport of WIDTH x HEIGHT CSS pixels at a device pixel ratio of 1, so that
# screenshots compare pixel for pixel, and a Russian learner's languages.
#   engine = engines.start("chromium" | "firefox" | "webkit")
#   engines.start("webkit", compositing=False)
#                               WebKit drawing the page on the processor alone, as headless
#                               chromium and firefox-esr do here (see WebKit)
#   engine.open(url)            navigates, and returns once the page has loaded
#   engine.run(body, *args)     the value (JSON) of a function body run in the page with ARGS as
#                               `arguments`; it may return a promise
#   engine.click(x, y)          a mouse click at a point of the viewport, in CSS pixels
#   engine.keys(*parts)         each part typed, key by key: text, TAB, ENTER, ESCAPE, SPACE
#   engine.screenshot(path)     the viewport, as PNG
#   engine.errors()             every console error and uncaught error since the start, as text
#   engine.quit()
import base64
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

import chromium
import websocket
from gi.repository import GLib
from selenium.webdriver import WebKitGTK
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions
from selenium.webdriver.webkitgtk.service import Service as WebKitService

WIDTH, HEIGHT = 1600, 1000
ENGINES = ("chromium", "firefox", "webkit")
# WebDriver's codes for the keys that are not text, as every driver takes them.
TAB, ENTER, ESCAPE, SPACE = "\ue004", "\ue007", "\ue00c", "\ue00d"

# The value of the body, handed over as JSON text: no driver's own types come back, and a promise
# is awaited in the page by every engine alike.
WRAPPER = ("return Promise.resolve((function () {{ {body}\n}}).apply(null, {args}))"
           ".then(value => JSON.stringify(value === undefined ? null : value));")


class EngineError(Exception):
    pass


def start(name, **options):
    engine = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}[name](**options)
    try:
        shown = engine.run("return [innerWidth, innerHeight, devicePixelRatio];")
        if shown != [WIDTH, HEIGHT, 1]:
            raise EngineError(f"{name}: the viewport is {shown[0]} x {shown[1]} at a pixel ratio "
                              f"of {shown[2]}, not {WIDTH} x {HEIGHT} at 1")
    except BaseException:
        engine.quit()
        raise
    return engine


class Engine:
    name = None

    def run(self, body, *args):
        return json.loads(self.evaluate(WRAPPER.format(body=body, args=json.dumps(list(args)))))

    def screenshot(self, path):
        with open(path, "wb") as picture:
            picture.write(self.png())


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_for_port(port, process, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end and process.poll() is None:
        try:
            socket.create_connection(("127.0.0.1", port)).close()
            return
        except OSError:
            time.sleep(0.05)
    raise EngineError(f"nothing listens on port {port}")


def end_process(process):
    """PROCESS's end, asked for already, or forced after 20 seconds."""
    try:
        process.wait(20)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def fit_viewport(driver, seconds=10):
    """The window made as large as the viewport and whatever the browser puts around it. What is
    around it is learnt from the viewport a window size gives, which on a loaded machine can still
    be the last size's when first read: the window is sized again until the viewport fits."""
    width, height = WIDTH, HEIGHT
    end = time.monotonic() + seconds
    while True:
        driver.set_window_rect(0, 0, width, height)
        inner = driver.execute_script("return [innerWidth, innerHeight];")
        if inner == [WIDTH, HEIGHT] or time.monotonic() > end:
            return
        width, height = width + WIDTH - inner[0], height + HEIGHT - inner[1]
        time.sleep(0.1)


class Selenium(Engine):
    """What chromium-driver and WebKitWebDriver take alike, the W3C WebDriver's."""

    def evaluate(self, script):
        return self.driver.execute_script(script)

    def open(self, url):
        self.driver.get(url)

    def click(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(round(x), round(y))
        actions.pointer_action.click()
        actions.perform()

    def keys(self, *parts):
        actions = ActionBuilder(self.driver)
        for key in "".join(parts):
            actions.key_action.key_down(key).key_up(key)
        actions.perform()

    def png(self):
        return self.driver.get_screenshot_as_png()


class Chromium(Selenium):
    name = "chromium"

    def __init__(self):
        self.driver = chromium.start(f"--window-size={WIDTH},{HEIGHT}",
                                     "--force-device-scale-factor=1", "--lang=ru-RU",
                                     prefs={"intl.accept_languages": "ru-RU,ru"}, logs=True)
        self.logged = []
        fit_viewport(self.driver)

    def errors(self):
        # The driver hands each entry over once.
        self.logged += [entry["message"] for entry in self.driver.get_log("browser")
                        if entry["level"] == "SEVERE"]
        return list(self.logged)

    def quit(self):
        self.driver.quit()


class WebKit(Selenium):
    """MiniBrowser, driven by WebKitWebDriver through the browser's remote inspector socket, as
    the driver does when it starts the browser itself; here the browser is started by this
    class, and the socket passes through a WebKitConsole that reads the page's console.
    WebKitGTK composites the page's layers with OpenGL, which an X server without a graphics
    card gives it in software (Mesa's llvmpipe): the first frame of a page then waits some
    600 ms for it. Without COMPOSITING the page is drawn on the processor alone, as headless
    chromium and firefox-esr draw it here, which is what compares the engines' own start."""
    name = "webkit"
    MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

    def __init__(self, compositing=True):
        self.folder = tempfile.mkdtemp()
        self.log = os.path.join(self.folder, "browser.log")
        # WebKitGTK takes the page's languages from the name of the process's locale, and this
        # system has no Russian one: C's, under a Russian name.
        shutil.copytree("/usr/lib/locale/C.utf8", os.path.join(self.folder, "ru_RU.UTF-8"))
        inspector = free_port()
        # One device pixel to a CSS pixel, and no data of the desktop's user.
        environment = dict(os.environ, WEBKIT_INSPECTOR_SERVER=f"127.0.0.1:{inspector}",
                           LOCPATH=self.folder, LANG="ru_RU.UTF-8", GDK_SCALE="1",
                           GDK_DPI_SCALE="1", HOME=self.folder, XDG_CACHE_HOME=self.folder,
                           XDG_DATA_HOME=self.folder, XDG_CONFIG_HOME=self.folder)
        environment.pop("LC_ALL", None)
        if not compositing:
            environment["WEBKIT_DISABLE_COMPOSITING_MODE"] = "1"
        with open(self.log, "wb") as log:
            self.browser = subprocess.Popen(
                [self.MINIBROWSER, "--automation", "--enable-developer-extras=true"],
                env=environment, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
        try:
            wait_for_port(inspector, self.browser)
            self.console = WebKitConsole(inspector)
            self.service = WebKitService("/usr/bin/WebKitWebDriver",
                                         service_args=[f"--target=127.0.0.1:{self.console.port}"],
                                         log_output=os.path.join(self.folder, "driver.log"))
            self.driver = WebKitGTK(options=WebKitOptions(), service=self.service)
        except BaseException:
            self.quit()
            raise
        fit_viewport(self.driver)

    def errors(self):
        # The page's process crashing says so on the browser's output, and what brought it down.
        with open(self.log, encoding="utf-8", errors="replace") as log:
            crashes = [f"browser: {line.strip()}" for line in log
                       if "CRASHED" in line or "fatal error" in line]
        return self.console.errors() + crashes

    def quit(self):
        if getattr(self, "driver", None):
            self.driver.quit()
        elif getattr(getattr(self, "service", None), "process", None):
            self.service.stop()  # started, but no session came of it
        self.browser.terminate()
        end_process(self.browser)
        shutil.rmtree(self.folder, ignore_errors=True)


class WebKitConsole:
    """Stands between WebKitWebDriver and the browser's remote inspector socket, passing every
    message on, and inspects the page the driver drives: every message of its console, as
    WebKit's own inspector shows it, from the page's first (the page keeps them until an
    inspector connects), with uncaught errors and unhandled rejections. An automation session is
    private browsing to WebKit, and a private page's console is written nowhere else (not even
    with enable-write-console-messages-to-stdout).
    The socket carries messages of a 32-bit big-endian length, a byte, the message's name and
    its parameters as a GVariant."""

    def __init__(self, browser_port):
        self.browser_port = browser_port
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.port = self.listener.getsockname()[1]
        self.lock, self.sending = threading.Lock(), threading.Lock()
        self.inspected, self.enabled, self.reading, self.messages = set(), set(), set(), []
        self.next_id = 0
        self.to_browser = None
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        driver, _ = self.listener.accept()
        self.to_browser = socket.create_connection(("127.0.0.1", self.browser_port))
        threading.Thread(target=self._pump, args=(driver, self.to_browser, False),
                         daemon=True).start()
        self._pump(self.to_browser, driver, True)

    @staticmethod
    def _frames(connection):
        pending = b""
        while True:
            try:
                data = connection.recv(1 << 16)
            except OSError:
                return
            if not data:
                return
            pending += data
            while len(pending) >= 5:
                end = 5 + struct.unpack(">I", pending[:4])[0]
                if len(pending) < end:
                    break
                frame, pending = pending[:end], pending[end:]
                name, _, parameters = frame[5:].partition(b"\0")
                yield frame, name.decode(), parameters

    @staticmethod
    def _unpack(signature, parameters):
        return GLib.Variant.new_from_bytes(GLib.VariantType.new(signature),
                                           GLib.Bytes.new(parameters), False).unpack()

    def _send(self, name, signature, value):
        parameters = GLib.Variant(signature, value).get_data_as_bytes().get_data()
        body = name.encode() + b"\0" + parameters
        with self.sending:
            self.to_browser.sendall(struct.pack(">I", len(body)) + b"\x01" + body)

    def _to_page(self, connection, target, method, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        self._send("SendMessageToBackend", "(tts)", (connection, target, json.dumps(message)))

    def _pump(self, source, destination, from_browser):
        for frame, name, parameters in self._frames(source):
            if from_browser and name == "SetTargetList":
                connection, targets = self._unpack("(ta(tsssb))", parameters)
                for target, kind, _, url, _ in targets:
                    # Once the page has left about:blank: inspected before the browser moves the
                    # page to the site's own process, the old process crashes.
                    if kind == "WebPage" and url.startswith("http") \
                            and (connection, target) not in self.inspected:
                        self.inspected.add((connection, target))
                        self._send("Setup", "(tt)", (connection, target))
            elif from_browser and name == "SendMessageToFrontend":
                connection, target, message = self._unpack("(tts)", parameters)
                if (connection, target) in self.inspected:
                    self._from_page(connection, target, json.loads(message))
                    continue
            try:
                if from_browser:
                    destination.sendall(frame)
                else:
                    with self.sending:
                        destination.sendall(frame)
            except OSError:
                return
        try:
            destination.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    def _from_page(self, connection, target, message):
        """A message of the page's inspector, which speaks for a target in each process the page
        has been in: the console is its page target's."""
        params = message.get("params", {})
        if message.get("method") == "Target.targetCreated":
            info = params["targetInfo"]
            if info["type"] == "page" and info["targetId"] not in self.enabled:
                self.enabled.add(info["targetId"])
                self._to_page(connection, target, "Target.sendMessageToTarget",
                              targetId=info["targetId"],
                              message=json.dumps({"id": 1, "method": "Console.enable"}))
        elif message.get("method") == "Target.dispatchMessageFromTarget":
            inner = json.loads(params["message"])
            with self.lock:
                if inner.get("method") == "Console.messageAdded":
                    self.messages.append(dict(inner["params"]["message"], repeatCount=1))
                elif inner.get("method") == "Console.messageRepeatCountUpdated" and self.messages:
                    self.messages[-1]["repeatCount"] = inner["params"]["count"]
                elif inner.get("id") == 1 and "result" in inner:
                    self.reading.add(params["targetId"])

    def errors(self):
        with self.lock:
            messages, reading = list(self.messages), bool(self.reading)
        # Read from nowhere, the console would seem to hold no error.
        found = [] if reading else ["webkit: the page's console was never read"]
        for message in messages:
            if message.get("level") == "error":
                url = message.get("url")
                where = f" ({url}:{message.get('line', 0)})" if url else ""
                text = f"{message.get('source')}: {message.get('text')}{where}"
                found += [text] * message["repeatCount"]
        return found


class Firefox(Engine):
    """firefox-esr's own WebDriver BiDi server, spoken to over its WebSocket."""
    name = "firefox"
    PREFERENCES = {
        "intl.accept_languages": "ru-RU, ru",
        "layout.css.devPixelsPerPx": "1.0",
        "browser.shell.checkDefaultBrowser": False,
        "browser.startup.page": 0,
        "browser.startup.homepage_override.mstone": "ignore",
        "startup.homepage_welcome_url": "",
        "browser.aboutwelcome.enabled": False,
        "datareporting.policy.dataSubmissionEnabled": False,
        "toolkit.telemetry.reportingpolicy.firstRun": False,
        "app.update.disabledForTesting": True,
        "browser.sessionstore.resume_from_crash": False,
        "network.captive-portal-service.enabled": False,
        "network.connectivity-service.enabled": False,
        # Away from the network's own services, as chromium is.
        "app.normandy.enabled": False,
        "messaging-system.rsexperimentloader.enabled": False,
        "services.settings.server": "data:,#remote-settings-dummy/v1",
        "browser.safebrowsing.malware.enabled": False,
        "browser.safebrowsing.phishing.enabled": False,
        "browser.safebrowsing.downloads.enabled": False,
        "datareporting.healthreport.uploadEnabled": False,
        "toolkit.telemetry.enabled": False,
    }

    def __init__(self):
        self.profile = tempfile.mkdtemp()
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as prefs:
            for key, value in self.PREFERENCES.items():
                prefs.write(f"user_pref({json.dumps(key)}, {json.dumps(value)});\n")
        self.process = subprocess.Popen(
            ["firefox-esr", "--headless", "--remote-debugging-port=0", "--profile", self.profile,
             "--no-remote", f"--window-size={WIDTH},{HEIGHT}", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.output, self.entries, self.replies = [], [], {}
        self.changed = threading.Condition()
        self.next_id = 0
        self.socket = None
        try:
            self._connect()
        except BaseException:
            self.quit()
            raise

    def _connect(self):
        address = threading.Event()
        threading.Thread(target=self._read_output, args=(address,), daemon=True).start()
        if not address.wait(60):
            raise EngineError("firefox-esr did not start its WebDriver BiDi server:\n"
                              + "".join(self.output[-20:]))
        self.socket = websocket.create_connection(f"{self.address}/session", timeout=None,
                                                   suppress_origin=True)
        threading.Thread(target=self._read_socket, daemon=True).start()
        self.command("session.new", capabilities={})
        # From the start: the page's first errors come while it loads.
        self.command("session.subscribe", events=["log.entryAdded"])
        # A window of its own: the one a headless firefox starts with never has the keyboard, and
        # its page gets no focus events.
        first = self.command("browsingContext.getTree")["contexts"][0]["context"]
        self.context = self.command("browsingContext.create", type="window")["context"]
        self.command("browsingContext.close", context=first)
        self.command("browsingContext.setViewport", context=self.context,
                     viewport={"width": WIDTH, "height": HEIGHT}, devicePixelRatio=1)

    def _read_output(self, address):
        for line in self.process.stdout:
            self.output.append(line)
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
            if found:
                self.address = found.group(1)
                address.set()

    def _read_socket(self):
        while True:
            try:
                message = json.loads(self.socket.recv())
            except Exception:  # noqa: BLE001 - the connection closed: the browser has gone
                with self.changed:
                    self.replies[None] = True
                    self.changed.notify_all()
                return
            with self.changed:
                if message.get("type") == "event":
                    if message["method"] == "log.entryAdded":
                        self.entries.append(message["params"])
                else:
                    self.replies[message.get("id")] = message
                    self.changed.notify_all()

    def command(self, method, timeout=120, **params):
        if not self.socket:
            raise EngineError("firefox: not connected")
        with self.changed:
            self.next_id += 1
            number = self.next_id
        self.socket.send(json.dumps({"id": number, "method": method, "params": params}))
        with self.changed:
            if not self.changed.wait_for(lambda: number in self.replies or None in self.replies,
                                         timeout):
                raise EngineError(f"firefox: no answer to {method} in {timeout} s")
            reply = self.replies.pop(number, None)
        if reply is None:
            raise EngineError(f"firefox: the browser went away during {method}")
        if reply.get("type") == "error":
            raise EngineError(f"firefox: {method}: {reply['error']}: {reply.get('message')}")
        return reply["result"]

    def open(self, url):
        self.command("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def evaluate(self, script):
        result = self.command("script.evaluate", expression=f"(() => {{ {script} }})()",
                              target={"context": self.context}, awaitPromise=True)
        if result["type"] == "exception":
            raise EngineError(f"firefox: the script failed: {result['exceptionDetails']['text']}")
        return result["result"]["value"]

    def click(self, x, y):
        self.command("input.performActions", context=self.context, actions=[{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport"},
                        {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}])

    def keys(self, *parts):
        actions = []
        for key in "".join(parts):
            actions += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        self.command("input.performActions", context=self.context,
                     actions=[{"type": "key", "id": "keyboard", "actions": actions}])

    def png(self):
        return base64.b64decode(self.command("browsingContext.captureScreenshot",
                                             context=self.context, origin="viewport")["data"])

    def errors(self):
        with self.changed:
            entries = list(self.entries)
        found = []
        for entry in entries:
            if entry.get("level") == "error":
                frames = (entry.get("stackTrace") or {}).get("callFrames") or []
                where = f" ({frames[0]['url']}:{frames[0]['lineNumber'] + 1})" if frames else ""
                found.append(f"{entry.get('type')}: {entry.get('text')}{where}")
        return found

    def quit(self):
        try:
            self.command("browser.close", timeout=20)
        except Exception:  # noqa: BLE001 - never connected, gone already, or not closing
            self.process.terminate()
        end_process(self.process)
        shutil.rmtree(self.profile, ignore_errors=True)


class Checks(chromium.Checks):
    """A test's failure, with a screenshot to SCREENSHOT and the page's console errors, and its
    waits (chromium.Checks')."""

    def __init__(self, engine, screenshot):
        self.engine, self.screenshot = engine, screenshot

    def fail(self, message, console=True):
        """Ends the test; CONSOLE adds the console's errors, for the failure to be understood."""
        print(f"FAIL ({self.engine.name}): {message}")
        try:
            self.engine.screenshot(self.screenshot)
        except Exception:  # noqa: BLE001 - the browser may be gone already
            pass
        if console:
            self.console()
        sys.exit(1)

    def console(self):
        """Prints the console's first errors."""
        try:
            for error in self.engine.errors()[:12]:
                print(f"{self.engine.name}:", error.replace("\\n", "\n"))
        except Exception:  # noqa: BLE001 - the browser may be gone already
            pass

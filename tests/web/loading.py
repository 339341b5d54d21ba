#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page while the program arrives and when it cannot, in Debian's headless chromium, each case
# from a plain static server of its own on this machine's loopback:
# - on a slow network, a progress bar named in French and Russian whose value grows with the
#   bytes, and which is gone once the first window is drawn;
# - a server that compresses on its own (Content-Encoding: gzip), and one that sends the .br
#   files labelled as Brotli-encoded: the program starts as well;
# - a file missing, a file damaged, the network lost midway and a browser without WebAssembly:
#   each says plainly, in French and Russian, what happened and what to do, and the progress bar
#   is gone.
# A screenshot of the page while it loads goes to OUT/loading.png.
#   loading.py SITE OUT
import gzip
import os
import shutil
import sys
import tempfile
import time

import chromium

site, out = sys.argv[1], sys.argv[2]
os.makedirs(out, exist_ok=True)
PROGRAM = "conjugaison.wasm.br"


class Handler(chromium.QuietHandler):
    """A plain static server; CUT sends only the first half of the program and then drops the
    connection; COMPRESS compresses every response with gzip, as a server configured to would;
    BROTLI_LABELLED sends the .br files as themselves compressed (Content-Encoding: br), as a
    server configured for precompressed files does."""
    cut = False
    compress = False
    brotli_labelled = False

    def do_GET(self):
        path = self.translate_path(self.path)
        if not (self.cut or self.compress or self.brotli_labelled) or not os.path.isfile(path):
            return super().do_GET()
        with open(path, "rb") as f:
            body = f.read()
        if self.cut and self.path.endswith(PROGRAM):
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body[:len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
            self.connection.shutdown(2)
            return
        encoding = None
        if self.compress:
            body, encoding = gzip.compress(body), "gzip"
        elif self.brotli_labelled and path.endswith(".br"):
            encoding = "br"
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path[:-3] if encoding == "br" else path))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def serve(folder, **behaviour):
    server = chromium.serve(folder, type("Case", (Handler,), behaviour))
    return server, f"http://127.0.0.1:{server.server_port}/"


def copy_of_site():
    folder = os.path.join(tempfile.mkdtemp(), "site")
    shutil.copytree(site, folder)
    return folder


def status():
    return driver.execute_script("""
        const loading = document.getElementById('loading');
        return {loading: loading.style.display !== 'none' && loading.offsetHeight > 0,
                lines: Array.from(document.querySelectorAll('#status p'), p => [p.lang, p.textContent])};""")


def progress_bar():
    """The progress bar as the accessibility tree has it: its name, maximum and value."""
    for node in driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]:
        if node.get("role", {}).get("value") == "progressbar" and not node.get("ignored"):
            properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
            return node.get("name", {}).get("value"), properties.get("valuemax"), node.get("value", {}).get("value")
    return None


def program_started():
    return driver.execute_script("""
        const host = document.getElementById('qt-shadow-container');
        return !!host && host.shadowRoot.querySelectorAll('.qt-window canvas').length > 0;""")


driver = chromium.start("--window-size=1280,900", logs=True)
checks = chromium.Checks(driver, os.path.join(out, "loading-failure.png"))
fail, wait_for = checks.fail, checks.wait_for
try:
    # A slow network: the progress bar, named, its value growing, then gone.
    server, url = serve(site)
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": False, "latency": 150, "downloadThroughput": 1_600_000 / 8, "uploadThroughput": 750_000 / 8})
    driver.get(url)
    seen = []
    end = time.monotonic() + 120
    while not program_started() and time.monotonic() < end:
        bar = progress_bar()
        if bar and bar[2] is not None and (not seen or bar[2] != seen[-1][2]):
            if not any(value >= top / 3 for _, top, value in seen) and bar[2] >= bar[1] / 3:
                driver.save_screenshot(os.path.join(out, "loading.png"))
            seen.append(bar)
        time.sleep(0.25)
    wait_for("the first window", program_started)
    if len(seen) < 3:
        fail(f"the progress bar took {len(seen)} values while the program arrived: {seen}")
    names = {name for name, _, _ in seen}
    if names != {"Chargement du programme / Загрузка программы"}:
        fail(f"the progress bar is named {names}")
    values = [value for _, _, value in seen]
    program = sum(os.path.getsize(os.path.join(site, name))
                  for name in ("brotli-decoder.wasm", "conjugaison.js.br", PROGRAM))
    if values != sorted(values) or any(top != program or value > top for _, top, value in seen):
        fail(f"the progress bar's values {seen} do not grow with the bytes up to the program's {program}")
    if status()["loading"]:
        fail("the progress bar stays once the program has started")
    print(f"PASS: on a slow network a named progress bar grows through {len(seen)} values "
          f"({seen[0][2]} to {seen[-1][2]} of {seen[-1][1]} bytes), then gives way to the program")
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    server.shutdown()

    # A server that compresses every file itself, and one that labels the .br files as
    # compressed: the browser undoes it, the page takes what comes.
    for behaviour, what in (({"compress": True}, "compresses every file with gzip"),
                            ({"brotli_labelled": True}, "sends the .br files as Brotli-encoded")):
        server, url = serve(site, **behaviour)
        driver.get(url)
        wait_for(f"the first window from a server that {what}", program_started)
        print(f"PASS: from a server that {what}, the program starts")
        server.shutdown()

    damaged = copy_of_site()
    with open(os.path.join(damaged, PROGRAM), "r+b") as f:
        f.seek(os.path.getsize(f.name) // 2)
        f.write(b"\x00" * 4096)
    missing = copy_of_site()
    os.remove(os.path.join(missing, PROGRAM))
    cases = (
        ("a file missing", missing, {}, False, ("manque", "нет файла")),
        ("a file damaged", damaged, {}, False, ("endommagé", "повреждён")),
        ("the network lost midway", site, {"cut": True}, False, ("réseau a été perdu", "Связь прервалась")),
        ("no WebAssembly", site, {}, True, ("WebAssembly", "WebAssembly")),
    )
    for case, folder, behaviour, without_wasm, (french, russian) in cases:
        server, url = serve(folder, **behaviour)
        script = None
        if without_wasm:
            script = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                            {"source": "delete window.WebAssembly;"})["identifier"]
        driver.get(url)
        said = wait_for(f"what the page says of {case}", lambda: (s := status())["lines"] and s)
        if script:
            driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})
        lines = dict(said["lines"])
        if set(lines) != {"fr", "ru"} or french not in lines["fr"] or russian not in lines["ru"]:
            fail(f"{case}: the page says {said['lines']}")
        if said["loading"] or program_started():
            fail(f"{case}: the progress bar or the program is still there: {said}")
        print(f"PASS: {case}: \"{lines['fr']}\" / \"{lines['ru']}\"")
        server.shutdown()
finally:
    driver.quit()

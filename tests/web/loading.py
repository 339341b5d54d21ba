#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page while the program arrives and when it cannot, in Debian's headless chromium, each case
# from a plain static server of its own on this machine's loopback:
# - on a slow network, a progress bar named in French and Russian whose value grows with the
#   bytes, and which is gone once the first window is drawn;
# - a server that compresses on its own (Content-Encoding: gzip), one that sends the .br files
#   labelled as Brotli-encoded, one that sends a strict Content-Security-Policy (no inline script
#   or style, no eval), and one on plain HTTP, where the page is no secure context: the program
#   starts as well, and the console stays clean;
# - a file missing, a file damaged (the program zeroed midway or two of its bytes flipped near
#   the end, the start-up code or the decoder changed), the network lost midway, a download that
#   stalls, a policy that refuses WebAssembly or every script, and a browser without
#   WebAssembly: each says plainly, in French and Russian, what happened and what to do, the
#   progress bar is gone and the program never starts; a policy that refuses only the title
#   bars' images is said too.
# A screenshot of the page while it loads goes to OUT/loading.png.
#   loading.py SITE OUT
import glob
import gzip
import os
import shutil
import sys
import tempfile
import time

import chromium

site, out = sys.argv[1], sys.argv[2]
os.makedirs(out, exist_ok=True)
# The page's files are named by their content.
PROGRAM, GLUE, DECODER = (os.path.basename(glob.glob(os.path.join(site, pattern))[0])
                          for pattern in ("conjugaison-*.wasm.br", "conjugaison-*.js", "brotli-decoder-*.wasm.gz"))
STRICT = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; img-src 'self' data:"


class Handler(chromium.QuietHandler):
    """A plain static server; CUT sends only the first half of the program and then drops the
    connection, STALL the first half and then nothing more for a minute, the connection open;
    COMPRESS compresses every response with gzip, as a server configured to would;
    BROTLI_LABELLED sends the .br files as themselves compressed (Content-Encoding: br), as a
    server configured for precompressed files does; POLICY is a Content-Security-Policy sent
    with every response."""
    cut = False
    stall = False
    compress = False
    brotli_labelled = False
    policy = None

    def end_headers(self):
        if self.policy:
            self.send_header("Content-Security-Policy", self.policy)
        super().end_headers()

    def do_GET(self):
        path = self.translate_path(self.path)
        if not (self.cut or self.stall or self.compress or self.brotli_labelled) or not os.path.isfile(path):
            return super().do_GET()
        with open(path, "rb") as f:
            body = f.read()
        if (self.cut or self.stall) and self.path.endswith(PROGRAM):
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body[:len(body) // 2])
            self.wfile.flush()
            if self.stall:
                time.sleep(60)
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


def serve(folder, insecure=False, **behaviour):
    """FOLDER served with BEHAVIOUR, and its address: INSECURE, by a name the browser does not
    take for this machine, so that the page is not a secure context, as on a school's plain-HTTP
    server (the traffic stays on the loopback)."""
    server = chromium.serve(folder, type("Case", (Handler,), behaviour))
    return server, f"http://{'school.test' if insecure else '127.0.0.1'}:{server.server_port}/"


def copy_of_site():
    folder = os.path.join(tempfile.mkdtemp(), "site")
    shutil.copytree(site, folder)
    return folder


def status():
    """Whether the progress bar shows, and the lines the page says, as [language, text]."""
    return driver.execute_script("""
        const loading = document.getElementById('loading');
        const seen = p => p.offsetHeight > 0 && getComputedStyle(p).visibility === 'visible';
        return {loading: loading.style.display !== 'none' && loading.offsetHeight > 0 && getComputedStyle(loading).visibility === 'visible',
                lines: Array.from(document.querySelectorAll('#status p'), p => seen(p) && [p.lang || 'fr', p.textContent.replace(/\\s+/g, ' ')]).filter(l => l)};""")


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


driver = chromium.start("--window-size=1280,900", "--host-resolver-rules=MAP school.test 127.0.0.1", logs=True)
checks = chromium.Checks(driver, os.path.join(out, "loading-failure.png"))
fail, wait_for = checks.fail, checks.wait_for
try:
    # A slow network: the progress bar, named, its value growing, then gone.
    server, url = serve(site)
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", chromium.SLOW_NETWORK)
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
    program = sum(os.path.getsize(os.path.join(site, name)) for name in (DECODER, GLUE, PROGRAM))
    if values != sorted(values) or any(top != program or value > top for _, top, value in seen):
        fail(f"the progress bar's values {seen} do not grow with the bytes up to the program's {program}")
    if status()["loading"]:
        fail("the progress bar stays once the program has started")
    print(f"PASS: on a slow network a named progress bar grows through {len(seen)} values "
          f"({seen[0][2]} to {seen[-1][2]} of {seen[-1][1]} bytes), then gives way to the program")
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    server.shutdown()

    # A server that compresses every file itself, one that labels the .br files as compressed
    # (the browser undoes it, the page takes what comes), and one whose policy allows no inline
    # script or style and no eval.
    for behaviour, what in (({"compress": True}, "compresses every file with gzip"),
                            ({"brotli_labelled": True}, "sends the .br files as Brotli-encoded"),
                            ({"policy": STRICT}, f"sends the policy {STRICT}"),
                            ({"insecure": True}, "is plain HTTP, not a secure context")):
        server, url = serve(site, **behaviour)
        driver.get_log("browser")
        driver.get(url)
        wait_for(f"the first window from a server that {what}", program_started)
        time.sleep(0.5)
        errors = [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]
        if errors or status()["lines"]:
            fail(f"from a server that {what}, the page says {status()['lines']}, the console {errors}")
        print(f"PASS: from a server that {what}, the program starts, nothing in the console")
        server.shutdown()

    def changed(name, change):
        """A copy of the site with the file NAME changed by CHANGE(bytes)."""
        folder = copy_of_site()
        with open(os.path.join(folder, name), "r+b") as f:
            body = f.read()
            f.seek(0)
            f.write(change(body))
        return folder

    def flipped(body, at, count):
        return body[:at] + bytes(b ^ 0xFF for b in body[at:at + count]) + body[at + count:]

    zeroed = changed(PROGRAM, lambda b: b[:len(b) // 2] + b"\x00" * 4096 + b[len(b) // 2 + 4096:])
    flipped_near_end = changed(PROGRAM, lambda b: flipped(b, len(b) - 200, 2))
    glue_changed = changed(GLUE, lambda b: b.replace(b"Module", b"Modula", 1))
    decoder_flipped = changed(DECODER, lambda b: flipped(b, len(b) // 2, 1))
    missing = copy_of_site()
    os.remove(os.path.join(missing, PROGRAM))
    cases = (
        ("a file missing", missing, {}, False, ("manque", "нет файла")),
        ("the program zeroed midway", zeroed, {}, False, (f"{PROGRAM} est endommagé", f"{PROGRAM} повреждён")),
        ("two bytes of the program flipped near its end", flipped_near_end, {}, False,
         (f"{PROGRAM} est endommagé", f"{PROGRAM} повреждён")),
        ("the same over plain HTTP", flipped_near_end, {"insecure": True}, False,
         (f"{PROGRAM} est endommagé", f"{PROGRAM} повреждён")),
        ("the start-up code changed", glue_changed, {}, False, (f"{GLUE} est endommagé", f"{GLUE} повреждён")),
        ("the decoder damaged", decoder_flipped, {}, False, (f"{DECODER} est endommagé", f"{DECODER} повреждён")),
        ("the network lost midway", site, {"cut": True}, False, ("réseau a été perdu", "Связь прервалась")),
        ("a download that stalls", site, {"stall": True}, False, ("rien n'est arrivé depuis 20 secondes", "20 секунд")),
        ("a policy that refuses WebAssembly", site, {"policy": "default-src 'self'; img-src 'self' data:"}, False,
         ("Content-Security-Policy", "Content-Security-Policy")),
        ("a policy that refuses every script", site, {"policy": "default-src 'self'; script-src 'none'"}, False,
         ("son script n'est pas arrivé, ou le serveur l'interdit", "скрипт не загрузился или сервер его запрещает")),
        ("no WebAssembly", site, {}, True, ("WebAssembly", "WebAssembly")),
    )
    # The program starts, and the page says what the policy still refuses it (the title bars'
    # buttons, drawn from data: images).
    partly = {"a policy that refuses the title bars' images"}
    cases += (("a policy that refuses the title bars' images", site,
               {"policy": "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'"}, False,
               ("refuse « img-src »", "запрещает программе «img-src»")),)
    for case, folder, behaviour, without_wasm, (french, russian) in cases:
        server, url = serve(folder, **behaviour)
        script = None
        if without_wasm:
            script = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                            {"source": "delete window.WebAssembly;"})["identifier"]
        driver.get(url)
        said = wait_for(f"what the page says of {case}", lambda: (s := status())["lines"] and s, seconds=40)
        if script:
            driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})
        lines = dict(said["lines"])
        if set(lines) != {"fr", "ru"} or french not in lines["fr"] or russian not in lines["ru"]:
            fail(f"{case}: the page says {said['lines']}")
        if said["loading"] or (program_started() and case not in partly):
            fail(f"{case}: the progress bar or the program is still there: {said}")
        print(f"PASS: {case}: \"{lines['fr']}\" / \"{lines['ru']}\"")
        server.shutdown()
finally:
    driver.quit()

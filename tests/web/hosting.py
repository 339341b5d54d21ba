#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The site on the hosts a teacher is given and through the releases that follow one another, in
# Debian's headless chromium, each from what the learner sees (the program's first window, or
# what the page says), on this machine's loopback:
# - Debian's nginx set up as common static hosts are: one that redirects /index.html to / (as
#   hosts with "pretty" addresses do), one that sends the .br files with Content-Encoding: br and
#   compresses everything else, one that sends a strict Content-Security-Policy; and npm's serve
#   with its defaults. On each: the first visit, the second (from the service worker) and a
#   visit with the server gone, at every address a host gives the page;
# - a second release (the first one's program changed, and the site made again by the build's own
#   packaging/web/site.cmake), put up over the first: it reaches the learner on the second visit,
#   whole, in one cache; a page still open on the first keeps the first's files when the second
#   takes over, and the first's cache goes once that page is closed;
# - a release half uploaded, for a first visit: the whole old release, or a plain message;
# - a first visit cut off halfway, the next release put up, a reload: the new release;
# - the site's storage cleared, the worker kept: the next visit fills it again, and the site
#   starts offline after it; a file kept there damaged: the page says so, and the next visit
#   fetches it again.
#   hosting.py SITE OUT SERVE      SERVE: npm's serve command
import glob
import gzip
import hashlib
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

import chromium

site, out, serve_command = sys.argv[1], sys.argv[2], sys.argv[3]
os.makedirs(out, exist_ok=True)
here = os.path.dirname(os.path.abspath(__file__))
WEB = os.path.join(here, "..", "..", "packaging", "web")
STRICT = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; img-src 'self' data:"
MAIN = "la conjugaison"
CONTENT_NAMED = re.compile(r"-[0-9a-f]{16}\.")
work = tempfile.mkdtemp()
started_servers = []  # stopped at the end whatever happens


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for_port(port, process):
    end = time.monotonic() + 20
    while time.monotonic() < end:
        if process.poll() is not None:
            raise RuntimeError(f"the server stopped at once: {process.args}")
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return
        except OSError:
            time.sleep(0.05)
    raise RuntimeError(f"the server did not listen on {port}: {process.args}")


class Server:
    """A server process of COMMAND() on self.port, started and stopped."""

    def start(self):
        self.process = subprocess.Popen(self.command(), env={**os.environ, "NO_UPDATE_CHECK": "1"},
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started_servers.append(self.process)
        wait_for_port(self.port, self.process)
        return self

    def stop(self):
        self.process.terminate()
        self.process.wait()


class Nginx(Server):
    """Debian's nginx serving ROOT on the loopback (at PORT, or a free one), with EXTRA in its
    server block."""

    def __init__(self, root, extra="", port=None):
        self.port = port or free_port()
        self.dir = tempfile.mkdtemp(dir=work)
        with open(os.path.join(self.dir, "nginx.conf"), "w", encoding="utf-8") as f:
            f.write(f"""
pid {self.dir}/nginx.pid;
error_log {self.dir}/error.log;
events {{}}
http {{
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log off;
    client_body_temp_path {self.dir}/body;
    proxy_temp_path {self.dir}/proxy;
    fastcgi_temp_path {self.dir}/fastcgi;
    uwsgi_temp_path {self.dir}/uwsgi;
    scgi_temp_path {self.dir}/scgi;
    server {{
        listen 127.0.0.1:{self.port};
        root {root};
        {extra}
    }}
}}
""")
        self.process = None

    def command(self):
        return ["nginx", "-p", self.dir, "-c", "nginx.conf", "-e", f"{self.dir}/error.log",
                "-g", "daemon off; master_process off; user root;"]


class Serve(Server):
    """npm's serve with its defaults, serving ROOT on the loopback."""

    def __init__(self, root):
        self.root, self.port, self.process = root, free_port(), None

    def command(self):
        return [serve_command, "--no-clipboard", "--no-port-switching", "--listen", f"tcp://127.0.0.1:{self.port}",
                self.root]


HOSTS = (
    ("a host that redirects /index.html to /",
     lambda root: Nginx(root, 'if ($request_uri ~ "^/index(\\.html)?$") { return 301 /; }')),
    ("a host that sends the .br files with Content-Encoding: br and compresses the rest",
     lambda root: Nginx(root, "gzip on; gzip_types *; location ~ \\.br$ { types {} default_type application/wasm; "
                              "add_header Content-Encoding br; }")),
    (f"a host whose policy is {STRICT}",
     lambda root: Nginx(root, f'add_header Content-Security-Policy "{STRICT}" always;')),
    ("npm's serve with its defaults", Serve),
)


def kept_by_worker(folder):
    """The files that FOLDER's service worker keeps: {path: [digest, ...]}."""
    with open(os.path.join(folder, "service-worker.js"), encoding="utf-8") as f:
        text = f.read()
    listed = json.loads(re.search(r"^const files = (\[.*?^\]);", text, re.S | re.M).group(1))
    return {path: digests for path, *digests in listed}


def start_script(folder):
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
        return re.search(r'src="(start-[0-9a-f]{16}\.js)"', f.read()).group(1)


def make_release(first, folder):
    """A second release in FOLDER, made from FIRST as the build makes one: its program changed
    (a custom section added, as a code change would change its bytes), the site made again by
    site.cmake, the rest as it was."""
    plain = tempfile.mkdtemp(dir=work)
    names = {pattern: os.path.join(first, os.path.basename(glob.glob(os.path.join(first, pattern))[0]))
             for pattern in ("conjugaison-*.wasm.br", "conjugaison-*.js", "qtloader-*.js", "brotli-decoder-*.wasm.gz")}
    program = subprocess.run(["brotli", "--decompress", "--stdout", names["conjugaison-*.wasm.br"]],
                             check=True, capture_output=True).stdout
    name, payload = b"release", b"the next one"
    section = bytes([len(name)]) + name + payload
    with open(os.path.join(plain, "conjugaison.wasm"), "wb") as f:
        f.write(program + b"\x00" + bytes([len(section)]) + section)
    shutil.copy(names["conjugaison-*.js"], os.path.join(plain, "conjugaison.js"))
    shutil.copy(names["qtloader-*.js"], os.path.join(plain, "qtloader.js"))
    with gzip.open(names["brotli-decoder-*.wasm.gz"]) as f, open(os.path.join(plain, "brotli-decoder.wasm"), "wb") as g:
        g.write(f.read())
    kept = [path for path in kept_by_worker(first) if not CONTENT_NAMED.search(path) and path != "index.html"]
    for path in kept:
        os.makedirs(os.path.dirname(os.path.join(folder, path)), exist_ok=True)
        shutil.copy(os.path.join(first, path), os.path.join(folder, path))
    # A file kept for offline use that differs between the releases: the manifest.
    with open(os.path.join(folder, "manifest.webmanifest"), "a", encoding="utf-8") as f:
        f.write("\n")
    subprocess.run(["cmake", f"-DSITE={folder}", f"-DPLAIN={plain}", f"-DWEB={WEB}", "-DVERSION=next",
                    f"-DKEPT={','.join(kept)}", "-DENTRY=conjugaison_entry", "-DBROTLI=/usr/bin/brotli",
                    "-DGZIP=/usr/bin/gzip", "-DTERSER=/usr/bin/terser", "-P", os.path.join(WEB, "site.cmake")],
                   check=True)


def upload(release, folder, only=None):
    """RELEASE's files copied into FOLDER over what is there (ONLY: just those named)."""
    for path in glob.glob("**", root_dir=release, recursive=True):
        source = os.path.join(release, path)
        if os.path.isfile(source) and (only is None or only(path)):
            os.makedirs(os.path.dirname(os.path.join(folder, path)), exist_ok=True)
            shutil.copy(source, os.path.join(folder, path))


def copy(folder):
    target = tempfile.mkdtemp(dir=work)
    shutil.copytree(folder, target, dirs_exist_ok=True)
    return target


driver = None


def browser():
    global driver, checks, fail, wait_for
    if driver:
        driver.quit()
    driver = chromium.start("--window-size=1280,900", logs=True)
    checks = chromium.Checks(driver, os.path.join(out, "hosting-failure.png"))
    fail, wait_for = checks.fail, checks.wait_for


def js(script, *arguments):
    return driver.execute_script(script, *arguments)


def started():
    """The program's main window drawn, and the page's start script: which release runs."""
    return js("""
        const host = document.getElementById('qt-shadow-container');
        for (const name of host ? host.shadowRoot.querySelectorAll('.qt-window .title-bar .window-name') : [])
            if (name.textContent === arguments[0] && name.closest('.qt-window').querySelector('canvas'))
                return document.querySelector('script[src^="start-"]').getAttribute('src');
        return null;""", MAIN)


def said():
    return js("return Array.from(document.querySelectorAll('#status p'), p => p.textContent).join(' ');")


def visit(url, what, release=None):
    """URL opened; the program's first window is there, of RELEASE (a site folder) if given."""
    driver.get(url)
    running = wait_for(lambda: f"{what}: the first window (the page says {said()!r})", started)
    if release and running != start_script(release):
        fail(f"{what}: the page runs {running}, not release {start_script(release)}")
    errors = [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]
    if errors:
        fail(f"{what}: the console says {errors}")


CACHED = """
    return caches.keys().then(async names => {
        const found = {};
        for (const name of names.filter(n => n.startsWith('conjugaison ') && !n.endsWith(' pages'))) {
            const cache = await caches.open(name);
            found[name] = {};
            for (const request of await cache.keys()) {
                const bytes = await (await cache.match(request)).arrayBuffer();
                const digest = await crypto.subtle.digest('SHA-256', bytes);
                found[name][decodeURIComponent(new URL(request.url).pathname.slice(1))] =
                    Array.from(new Uint8Array(digest), b => b.toString(16).padStart(2, '0')).join('');
            }
        }
        return found;
    });"""


def cached():
    """Each release cache of the site: {cache name: {path: SHA-256 of what it keeps}}."""
    return js(CACHED)


def kept_whole(release):
    """The one release cache there is holds every file RELEASE's worker lists, with its bytes."""
    wanted = kept_by_worker(release)

    def check():
        caches = cached()
        return len(caches) == 1 and (files := next(iter(caches.values()))).keys() == wanted.keys() \
            and all(files[path] in digests for path, digests in wanted.items()) and caches
    return wait_for(lambda: f"the release kept whole: {json.dumps(cached())[:400]}", check, seconds=60)


def worker_active():
    wait_for("the service worker active", lambda: js(
        "return navigator.serviceWorker.getRegistration().then(r => !!(r && r.active));"))


try:
    first = copy(site)
    browser()

    # Each host: the first visit, the second, and offline, at each address of the page.
    for what, host in HOSTS:
        server = host(first).start()
        url = f"http://127.0.0.1:{server.port}/"
        browser()
        visit(url, f"{what}, first visit", first)
        worker_active()
        kept_whole(first)
        visit(url, f"{what}, second visit", first)
        if not js("return !!navigator.serviceWorker.controller;"):
            fail(f"{what}: the second visit was not served by the service worker")
        server.stop()
        for address in ("", "index.html", "index"):
            visit(url + address, f"{what}, offline, /{address}", first)
        print(f"PASS: {what}: the first visit, the second from the service worker, and offline at /, "
              "/index.html and /index")

    # The next release, put up over the first on a plain host.
    second = tempfile.mkdtemp(dir=work)
    make_release(first, second)
    if start_script(second) == start_script(first):
        fail("the second release has the first one's start script")
    def release_one_kept(what):
        """Release 1 on a plain host, in a new profile, visited until its worker keeps it whole and
        serves it; the host's folder, server and the page's address."""
        folder = copy(first)
        server = Nginx(folder).start()
        url = f"http://127.0.0.1:{server.port}/"
        browser()
        visit(url, "release 1, first visit", first)
        worker_active()
        kept_whole(first)
        visit(url, f"release 1, {what}", first)
        return folder, server, url

    folder, server, url = release_one_kept("second visit")
    upload(second, folder)
    visit(url, "the visit after release 2 was put up", first)  # the page open goes on with its release
    wait_for("release 2 waiting", lambda: js(
        "return navigator.serviceWorker.getRegistration().then(r => !!(r && r.waiting));"), seconds=60)
    visit(url, "the next visit", second)
    caches = kept_whole(second)
    if not next(iter(caches)).split(" ")[-1].startswith("next-"):
        fail(f"release 2's cache is named {list(caches)}")
    print(f"PASS: release 2 put up over release 1 reaches the learner on the next visit, all "
          f"{len(kept_by_worker(second))} files in one cache, release 1's gone")

    # A page still open on release 1 when release 2 takes over (a new tab opened after release 2
    # has arrived) keeps release 1's files.
    server.stop()
    folder, server, url = release_one_kept("in the tab that stays open")
    old_tab = driver.current_window_handle
    upload(second, folder)
    js("return navigator.serviceWorker.getRegistration().then(r => r.update());")
    wait_for("release 2 waiting", lambda: js(
        "return navigator.serviceWorker.getRegistration().then(r => !!(r && r.waiting));"), seconds=60)
    driver.switch_to.new_window("tab")
    visit(url, "a new tab after release 2 arrived", second)
    driver.switch_to.window(old_tab)
    with open(os.path.join(first, "manifest.webmanifest"), "rb") as f:
        manifest = hashlib.sha256(f.read()).hexdigest()
    fetched = js("""return fetch('manifest.webmanifest').then(r => r.arrayBuffer())
        .then(b => crypto.subtle.digest('SHA-256', b))
        .then(d => Array.from(new Uint8Array(d), b => b.toString(16).padStart(2, '0')).join(''));""")
    if fetched != manifest:
        fail("the page still open on release 1 got another manifest after release 2 took over")
    if len(cached()) != 2:
        fail(f"with a page of release 1 open, the caches are {list(cached())}")
    driver.close()
    driver.switch_to.window(driver.window_handles[0])
    visit(url, "the new tab, reloaded", second)
    kept_whole(second)
    print("PASS: a page open on release 1 when release 2 takes over keeps release 1's files; "
          "release 1's cache goes once that page is closed")

    # A release half uploaded, for a first visit: the old release whole, or a plain message.
    server.stop()
    for what, only, expected in (
            ("its content-named files first", lambda path: CONTENT_NAMED.search(path), first),
            ("its page first", lambda path: path == "index.html" or path.startswith("start-"), None)):
        folder = copy(first)
        upload(second, folder, only)
        server = Nginx(folder).start()
        url = f"http://127.0.0.1:{server.port}/"
        browser()
        if expected:
            visit(url, f"release 2 half uploaded, {what}", expected)
            print(f"PASS: release 2 half uploaded, {what}: a first visit runs release 1 whole")
        else:
            driver.get(url)
            message = wait_for("what the page says", lambda: said())
            if "manque sur le serveur" not in message or started():
                fail(f"release 2 half uploaded, {what}: the page says {message!r}")
            print(f"PASS: release 2 half uploaded, {what}: a first visit says {message!r}")
        server.stop()

    # A first visit cut off halfway, the next release put up, a reload.
    class Cut(chromium.QuietHandler):
        def do_GET(self):
            path = self.translate_path(self.path)
            if not path.endswith(".wasm.br") or not os.path.isfile(path):
                return super().do_GET()
            with open(path, "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body[:len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
            self.connection.shutdown(2)

    folder = copy(first)
    cut = chromium.serve(folder, Cut)
    browser()
    driver.get(f"http://127.0.0.1:{cut.server_port}/")
    wait_for("the page to say the network was lost", lambda: "réseau a été perdu" in said())
    cut.shutdown()
    cut.server_close()
    upload(second, folder)
    # The same address: the browser's cache keeps what it had of release 1.
    server = Nginx(folder, port=cut.server_port).start()
    driver.refresh()
    wait_for(lambda: f"release 2 after the reload (the page says {said()!r})", lambda: started() == start_script(second))
    print("PASS: a first visit cut off halfway, release 2 put up, a reload: release 2 starts")
    server.stop()

    # The site's storage cleared, its worker kept: filled again on the next visit.
    server = Nginx(copy(first)).start()
    url = f"http://127.0.0.1:{server.port}/"
    browser()
    visit(url, "first visit", first)
    worker_active()
    kept_whole(first)
    js("return caches.keys().then(names => Promise.all(names.map(name => caches.delete(name))));")
    visit(url, "the visit after the storage was cleared", first)
    kept_whole(first)
    server.stop()
    visit(url, "offline after the storage was filled again", first)
    print("PASS: the site's storage cleared: the next visit fills it again, and offline works after it")

    # A file the device's storage damaged: said, then fetched again by the next visit.
    server.start()
    program = os.path.basename(glob.glob(os.path.join(first, "conjugaison-*.wasm.br"))[0])
    js("""return caches.keys().then(async names => {
        for (const name of names.filter(n => n.startsWith('conjugaison ') && !n.endsWith(' pages'))) {
            const cache = await caches.open(name);
            const bytes = new Uint8Array(await (await cache.match(arguments[0])).arrayBuffer());
            bytes[bytes.length - 100] ^= 0xff;
            await cache.put(arguments[0], new Response(bytes));
        }
    });""", program)
    driver.get(url)
    message = wait_for("what the page says of the damaged file kept", lambda: said())
    if f"{program} est endommagé" not in message or started():
        fail(f"with the file kept damaged, the page says {message!r}")
    driver.get_log("browser")  # that page's own report of the damage
    visit(url, "the visit after the damaged file was said", first)
    kept_whole(first)
    print(f"PASS: a file kept damaged on the device: the page says {message[:60]!r}..., and the next "
          "visit fetches it again")
finally:
    if driver:
        driver.quit()
    for process in started_servers:
        process.terminate()
    shutil.rmtree(work, ignore_errors=True)

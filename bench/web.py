#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The browser program against a bare Qt window built the same way (bench/baseline.cpp), in
# Debian's headless chromium, the two loaded interleaved from this machine's loopback, each in a
# new browser profile: what a learner downloads (gzip -9, as a web server sends it) and the time
# from the start of navigation to the first painted pixel of the first window. Prints a Markdown
# table of medians, ranges and ratios; never fails on a figure.
#   web.py SITE BASELINE-DIR [RUNS]
import functools
import gzip
import http.server
import os
import statistics
import sys
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

site, baseline_dir = sys.argv[1], sys.argv[2]
runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10

# Polls every frame until a window's canvas holds a painted pixel; answers the time since
# navigation began.
FIRST_PAINT = """
const done = arguments[arguments.length - 1];
function look() {
  const host = document.querySelector('#qt-shadow-container');
  const windows = host && host.shadowRoot ? host.shadowRoot.querySelectorAll('.qt-window canvas') : [];
  for (const canvas of windows) {
    if (canvas.width > 0 && canvas.height > 0) {
      const pixel = canvas.getContext('2d').getImageData(canvas.width / 2, canvas.height / 2, 1, 1).data;
      if (pixel[3] > 0) { done(performance.now()); return; }
    }
  }
  requestAnimationFrame(look);
}
look();
"""


def download(folder, page, names):
    total = 0
    for name in [page, *names]:
        with open(os.path.join(folder, name), "rb") as f:
            total += len(gzip.compress(f.read(), 9))
    return total


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def first_paint(url):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--window-size=1600,1000", f"--user-data-dir={tempfile.mkdtemp()}"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.set_script_timeout(60)
        driver.get(url)
        return driver.execute_async_script(FIRST_PAINT)
    finally:
        driver.quit()


ours_server, baseline_server = serve(site), serve(baseline_dir)
ours_url = f"http://127.0.0.1:{ours_server.server_port}/index.html"
baseline_url = f"http://127.0.0.1:{baseline_server.server_port}/bench_baseline.html"
times = {"ours": [], "baseline": []}
for _ in range(runs):
    times["baseline"].append(first_paint(baseline_url))
    times["ours"].append(first_paint(ours_url))

sizes = {
    "ours": download(site, "index.html", ["conjugaison.js", "conjugaison.wasm", "qtloader.js"]),
    "baseline": download(baseline_dir, "bench_baseline.html",
                         ["bench_baseline.js", "bench_baseline.wasm", "qtloader.js"]),
}


def cell(values):
    return f"{statistics.median(values):.1f} ({min(values):.1f} to {max(values):.1f})"


print(f"| Measure (median of {runs}, range) | Bare Qt baseline | Conjugaison | Ratio | Goal |")
print("|---|---|---|---|---|")
print(f"| Download, gzip -9 (bytes) | {sizes['baseline']} | {sizes['ours']} | "
      f"{sizes['ours'] / sizes['baseline']:.2f} | ≤ 6 MB |")
print(f"| Navigation to the first painted window (ms) | {cell(times['baseline'])} | {cell(times['ours'])} | "
      f"{statistics.median(times['ours']) / statistics.median(times['baseline']):.2f} | ≤ 1.10 |")

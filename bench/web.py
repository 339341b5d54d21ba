#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Conjugaison developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The browser program against a bare Qt window built and served the same way (bench/baseline.cpp
# behind the program's own page, compressed and kept by its service worker alike), in Debian's
# headless chromium, the two loaded interleaved by python3 -m http.server's handler from this
# machine's loopback, each first visit in a new browser profile:
# - desktop: a 1600 x 1000 page, the network and processor as they are;
# - phone: a phone's screen and touch, the processor 4 times slower, 150 ms of latency and
#   1.6 Mbit/s down, 750 kbit/s up (a school's or a mobile network); the first visit, then a
#   repeat visit in the same profile once the service worker has kept the site.
# For each, the bytes sent over the network and the time from the start of navigation to the
# first painted pixel of the first window. Then the desktop's first window in each of Debian's
# browser engines (tests/web/engines.py: chromium, firefox-esr, WebKitGTK's MiniBrowser, which
# needs an X server), the program and the baseline interleaved, each engine's time beside
# Chromium's; WebKit twice, compositing with OpenGL as it starts (here in software, with no
# graphics card) and drawing on the processor alone as the other two do here. Prints Markdown
# tables of medians, ranges and ratios, then the README's own table of the same medians (in
# English and in Russian); never fails on a figure.
#   web.py SITE BASELINE-SITE [RUNS]
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import chromium  # noqa: E402 - the browser tests' own
import engines  # noqa: E402
from selenium.common.exceptions import WebDriverException  # noqa: E402

site, baseline_site = sys.argv[1], sys.argv[2]
runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10

# Polls every frame until a window's canvas holds a painted pixel; answers the time since
# navigation began and the bytes the page's loads took over the network.
FIRST_PAINT = """
const done = arguments[arguments.length - 1];
function look() {
  const host = document.querySelector('#qt-shadow-container');
  const windows = host && host.shadowRoot ? host.shadowRoot.querySelectorAll('.qt-window canvas') : [];
  for (const canvas of windows) {
    if (canvas.width > 0 && canvas.height > 0) {
      const pixel = canvas.getContext('2d').getImageData(canvas.width / 2, canvas.height / 2, 1, 1).data;
      if (pixel[3] > 0) {
        const painted = performance.now();
        const bytes = performance.getEntries().reduce((sum, e) => sum + (e.transferSize || 0), 0);
        done([painted, bytes]);
        return;
      }
    }
  }
  requestAnimationFrame(look);
}
look();
"""

# The same, for a driver that awaits a function body's promise.
FIRST_PAINT_PROMISE = ("return new Promise(done => {"
                       + FIRST_PAINT.replace("const done = arguments[arguments.length - 1];", "") + "});")


def serve(folder):
    """The address of FOLDER's page: its index.html, or the page Qt's build makes beside a program."""
    server = chromium.serve(folder)
    page = "" if os.path.exists(os.path.join(folder, "index.html")) else "bench_baseline.html"
    return f"http://127.0.0.1:{server.server_port}/{page}"


def browser(phone):
    driver = chromium.start("--window-size=1600,1000")
    driver.set_script_timeout(300)
    if phone:
        cdp = driver.execute_cdp_cmd
        cdp("Emulation.setDeviceMetricsOverride", chromium.PHONE_SCREEN)
        cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        cdp("Emulation.setUserAgentOverride", {"userAgent": chromium.PHONE_USER_AGENT})
        cdp("Emulation.setCPUThrottlingRate", {"rate": 4})
        cdp("Network.enable", {})
        cdp("Network.emulateNetworkConditions", chromium.SLOW_NETWORK)
    return driver


def visits(url, phone):
    """The first visit's (time, bytes), and on the phone the repeat visit's once the service worker
    has kept the site."""
    driver = browser(phone)
    try:
        driver.get(url)
        first = driver.execute_async_script(FIRST_PAINT)
        if not phone:
            return first, None
        # A site without a service worker (an older release) is visited again from the browser's
        # cache.
        end, registered = time.monotonic() + 300, time.monotonic() + 20
        while not driver.execute_script(
                "return navigator.serviceWorker.getRegistration().then(r => !!(r && r.active));"):
            if time.monotonic() > end:
                raise RuntimeError(f"{url}: the service worker never became active")
            if time.monotonic() > registered and not driver.execute_script(
                    "return navigator.serviceWorker.getRegistration().then(r => !!r);"):
                break
            time.sleep(0.2)
        driver.get("about:blank")
        driver.get(url)
        return first, driver.execute_async_script(FIRST_PAINT)
    finally:
        driver.quit()


urls = {"baseline": serve(baseline_site), "ours": serve(site)}
results = {(who, profile, visit): [] for who in urls for profile in ("desktop", "phone")
           for visit in ("first", "repeat")}
for _ in range(runs):
    for profile in ("desktop", "phone"):
        for who, url in urls.items():
            first, repeat = visits(url, profile == "phone")
            results[(who, profile, "first")].append(first)
            if repeat:
                results[(who, profile, "repeat")].append(repeat)

# Each engine as the table names it, and how it is started.
ENGINE_RUNS = [(name, name, {}) for name in engines.ENGINES] + [
    ("webkit, drawn on the processor", "webkit", {"compositing": False})]


def first_window(engine_name, url, options):
    """The time to the first painted window in a new ENGINE_NAME at URL. Debian 13's WebKitGTK at
    times aborts its page's process as it first paints (scripts/test-web.sh tells why), and its
    driver then answers "Could not parse script result": such a run is said, and made again,
    three tries at most."""
    for attempt in range(3):
        engine = engines.start(engine_name, **options)
        try:
            engine.open(url)
            return engine.run(FIRST_PAINT_PROMISE)[0]
        except WebDriverException as error:
            if engine_name != "webkit" or "Could not parse script result" not in str(error) or attempt == 2:
                raise
            print(f"webkit: the page's process stopped before its first window (run {attempt + 1} of 3): again",
                  file=sys.stderr)
        finally:
            engine.quit()


engine_results = {(label, who): [] for label, _, _ in ENGINE_RUNS for who in urls}
for _ in range(runs):
    for label, engine_name, options in ENGINE_RUNS:
        for who, url in urls.items():
            engine_results[(label, who)].append(first_window(engine_name, url, options))


def cell(values, scale=1.0, digits=1):
    values = [v * scale for v in values]
    return f"{statistics.median(values):.{digits}f} ({min(values):.{digits}f} to {max(values):.{digits}f})"


def row(label, profile, visit, index, scale, digits, goal):
    ours = [r[index] for r in results[("ours", profile, visit)]]
    base = [r[index] for r in results[("baseline", profile, visit)]]
    ratio = statistics.median(ours) / statistics.median(base) if statistics.median(base) else float("nan")
    print(f"| {label} | {cell(base, scale, digits)} | {cell(ours, scale, digits)} | {ratio:.2f} | {goal} |")


print(f"| Measure (median of {runs}, range) | Bare Qt baseline | Conjugaison | Ratio | Goal |")
print("|---|---|---|---|---|")
row("Desktop: navigation to the first painted window (ms)", "desktop", "first", 0, 1, 1, "≤ 1.05")
row("Desktop: sent over the network (MB)", "desktop", "first", 1, 1e-6, 2, "-")
row("Phone, first visit: navigation to the first painted window (s)", "phone", "first", 0, 1e-3, 1, "≤ 12.5 s")
row("Phone, first visit: sent over the network (MB)", "phone", "first", 1, 1e-6, 2, "≤ 2.3 MB")
row("Phone, repeat visit: navigation to the first painted window (s)", "phone", "repeat", 0, 1e-3, 2, "≤ 1 s")
row("Phone, repeat visit: sent over the network (MB)", "phone", "repeat", 1, 1e-6, 2, "-")

print()
print(f"| Desktop, first window (ms; median of {runs}, range) | Bare Qt baseline | Conjugaison | "
      "Ratio | Conjugaison against Chromium's | Goal |")
print("|---|---|---|---|---|---|")
chromium_ours = statistics.median(engine_results[("chromium", "ours")])
for label, engine_name, _ in ENGINE_RUNS:
    ours, base = engine_results[(label, "ours")], engine_results[(label, "baseline")]
    print(f"| {label} | {cell(base)} | {cell(ours)} | {statistics.median(ours) / statistics.median(base):.2f} "
          f"| {statistics.median(ours) / chromium_ours:.2f} | {'≤ 1.5' if engine_name == 'webkit' else '-'} |")


# The README's table: the medians a learner or a host cares about, Conjugaison beside the bare
# window, with the decimal comma in Russian.
def median(who, profile, visit, index, scale):
    return statistics.median(r[index] for r in results[(who, profile, visit)]) * scale


readme_rows = [
    ("First visit: downloaded", "Первое посещение: загружено",
     "phone", "first", 1, 1e-6, "{:.1f} MB", "{:.1f} МБ"),
    ("First window on a slow phone (1.6 Mbit/s, 150 ms, a processor 4 times slower)",
     "Первое окно на медленном телефоне (1,6 Мбит/с, 150 мс, процессор в 4 раза медленнее)",
     "phone", "first", 0, 1e-3, "{:.1f} s", "{:.1f} с"),
    ("Later visits, online or not: first window", "Следующие посещения, с сетью или без: первое окно",
     "phone", "repeat", 0, 1e-3, "{:.1f} s", "{:.1f} с"),
    ("First window on a desktop (Chromium)", "Первое окно на компьютере (Chromium)",
     "desktop", "first", 0, 1e-3, "{:.2f} s", "{:.2f} с"),
]
readme_headers = ("| | Conjugaison | A bare Qt window |", "| | Conjugaison | Пустое окно Qt |")
for language, header in enumerate(readme_headers):
    print()
    print(header)
    print("|---|---|---|")
    for row_texts in readme_rows:
        label, profile, visit, index, scale = row_texts[language], *row_texts[2:6]
        unit = row_texts[6 + language]
        figures = [unit.format(median(who, profile, visit, index, scale)) for who in ("ours", "baseline")]
        if language == 1:
            figures = [figure.replace(".", ",") for figure in figures]
        print(f"| {label} | {figures[0]} | {figures[1]} |")

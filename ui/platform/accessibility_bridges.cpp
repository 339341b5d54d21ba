// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/adaptations.h"
#include "ui/platform/platform.h"

#include <QAccessible>
#include <QWidget>
#include <QtGlobal>

#ifdef Q_OS_WASM
#include <emscripten/val.h>
#endif

namespace ui::platform {

namespace {

#ifdef Q_OS_WASM
// In the browser Qt has no channel for announcements: the page holds a log that screen readers
// follow (role "log", polite), and each line is added to it. It keeps the lines a learner could
// still find on the page, the oldest going first.
constexpr int kPageLogLines = 20;

emscripten::val pageLog()
{
    return emscripten::val::global("document")
        .call<emscripten::val>("getElementById", std::string("verdicts"));
}

void addToPageLog(const QString& spoken)
{
    emscripten::val log = pageLog();
    if (log.isNull() || log.isUndefined())
        return;
    emscripten::val line = emscripten::val::global("document")
                               .call<emscripten::val>("createElement", std::string("p"));
    line.set("textContent", spoken.toStdString());
    log.call<void>("appendChild", line);
    while (log["childElementCount"].as<int>() > kPageLogLines)
        log.call<void>("removeChild", log["firstElementChild"]);
}
#endif

} // namespace

// Screen readers find the program as soon as it starts, as one application. On the desktop that
// is Qt's: a platform theme that brings in another toolkit (the GTK theme loads GTK) would
// otherwise also register that toolkit's bridge, a second, empty application of the same name,
// which a screen reader may take for the program and then wait in vain for its windows; GTK 3
// leaves its bridge out when NO_AT_BRIDGE is set as it starts, and the program has no GTK widget
// for it to show; NO_AT_BRIDGE can go if Qt's GTK platform theme stops starting GTK's bridge (no
// upstream report that we know of). In the browser, Qt 6.8 switches its support on only once a
// hidden button is pressed; QT_WASM_ENABLE_ACCESSIBILITY (packaging/web/qt/
// wasm-accessibility-on-at-start.patch, as Qt 6.10 does) switches it on from the first window,
// and stays the switch once the browser's Qt is 6.10.
void prepareAccessibilityBridges()
{
#ifdef Q_OS_WASM
    qputenv("QT_WASM_ENABLE_ACCESSIBILITY", "1");
#else
    qputenv("NO_AT_BRIDGE", "1");
#endif
}

bool Application::announce([[maybe_unused]] QWidget& window, [[maybe_unused]] const QString& spoken)
{
#ifdef Q_OS_WASM
    addToPageLog(spoken);
#endif
    // Qt 6.8 added announcements, sent to the platform's own channel (AT-SPI's, UI Automation's);
    // the check, and the caller's own notification without them, go with Debian 12 (Qt 6.4).
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&window, spoken);
    QAccessible::updateAccessibility(&event);
    return true;
#else
    return false;
#endif
}

void Application::clearAnnouncements()
{
#ifdef Q_OS_WASM
    if (emscripten::val log = pageLog(); !log.isNull() && !log.isUndefined())
        log.set("textContent", std::string());
#endif
}

bool Application::pageHoldsPrintedLines()
{
#ifdef Q_OS_WASM
    return true;
#else
    return false;
#endif
}

} // namespace ui::platform

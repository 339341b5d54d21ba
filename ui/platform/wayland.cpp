// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/adaptations.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <cstdlib>
#include <thread>

namespace ui::platform {

// Qt 6.4's Wayland plugin (Debian 12's) aborts the program now and then when a window is hidden
// just as the compositor answers its last frame: the plugin's event thread and the main thread
// both free that frame's callback ("wl_proxy_unref: Assertion `proxy->refcount > 0' failed").
// A learner meets it by leaving a window, or confirming an answer, right after a key press
// repainted it. Fixed in Qt 6.5 (qtwayland change 445585, frame callbacks guarded by a mutex).
// In a Wayland session with XWayland, such a Qt runs the program as an X client; a platform the
// learner chose (QT_QPA_PLATFORM, -platform) is kept, and without XWayland Wayland stays the
// fallback. Goes when Debian 12 is no longer supported.
void runOldWaylandThroughXWayland()
{
    if (QLibraryInfo::version() >= QVersionNumber(6, 5))
        return;
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    const bool waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (waylandSession)
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

// Qt's Wayland plugin (6.4 and 6.8 alike) can hang the program as it disconnects, after the last
// window has gone: of its two event threads, the one told to quit first may leave with a read
// still announced to libwayland, and the other then waits for that read for ever, as does the
// program waiting for it. The learner sees nothing, but the program never ends. No upstream report
// names it that we know of. Sought again on 2027-01-03 and not met: Qt 6.8.2, the program on
// weston (tests/e2e/wayland.sh), 0 of 51 runs, 36 of them three at a time on two cores; Qt 6.4.2,
// a bare window, 0 of 40. The bound can go once a Qt release is seen never to hang so. Ten
// seconds is well after any teardown that is only slow, a sanitizer's leak check on a busy machine
// included.
void boundTeardown([[maybe_unused]] int status, [[maybe_unused]] std::chrono::milliseconds within)
{
#ifdef Q_OS_LINUX
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    std::thread([status, within] {
        std::this_thread::sleep_for(within);
        std::_Exit(status);
    }).detach();
#endif
}

} // namespace ui::platform

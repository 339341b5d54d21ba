// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/bounded_exit.h"

#include <QGuiApplication>

#ifdef Q_OS_LINUX
#include <cstdlib>
#include <thread>
#endif

namespace ui {

void boundTeardown([[maybe_unused]] int status, [[maybe_unused]] std::chrono::milliseconds within)
{
#ifdef Q_OS_LINUX
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // Detached, so a teardown that finishes in time ends the program without waiting for the
    // sleep. _Exit runs no destructors or exit handlers, so it cannot block on a stuck teardown.
    std::thread([status, within] {
        std::this_thread::sleep_for(within);
        std::_Exit(status);
    }).detach();
#endif
}

} // namespace ui

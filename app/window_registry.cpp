// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_registry.h"

#include "ui/platform/window_placement.h"

#include <QWidget>
#include <utility>

WindowRegistry::WindowRegistry(Factory factory)
    : m_factory(std::move(factory))
{ }

WindowRegistry::~WindowRegistry() = default;

QWidget& WindowRegistry::window(WindowId id)
{
    auto& slot = m_windows[indexOf(id)];
    if (!slot) {
        slot = m_factory(id);
        if (isWorkWindow(id))
            slot->installEventFilter(&m_closePolicy);
    }
    return *slot;
}

QWidget* WindowRegistry::existing(WindowId id) const
{
    return m_windows[indexOf(id)].get();
}

void WindowRegistry::show(WindowId id)
{
    QWidget& w = window(id);
    if (w.isMinimized())
        w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    // Not show(), which on some platforms (the browser) would give every window the whole screen:
    // each window keeps its own size, and none hides another.
    w.setVisible(true);
    if (!std::exchange(m_shownBefore[indexOf(id)], true))
        ui::platform::placeBesideShownWindows(w);
    w.raise();
    w.activateWindow();
}

void WindowRegistry::hide(WindowId id)
{
    QWidget* w = existing(id);
    if (!w)
        return;
    w->hide();
}

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/window_placement.h"

#include "ui/platform/adaptations.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace ui::platform {

std::optional<QPoint> placeBeside(QSize frame, const QList<QRect>& shown, const QRect& available)
{
    const auto fits = [&](QPoint corner) {
        const QRect place(corner, frame);
        return available.contains(place)
            && std::none_of(
                shown.begin(), shown.end(), [&](const QRect& r) { return r.intersects(place); });
    };
    const auto beside = [&](const QRect& r, int side) {
        switch (side) {
        case 0:
            return QPoint(r.right() + 1, r.top());
        case 1:
            return QPoint(r.left() - frame.width(), r.top());
        case 2:
            return QPoint(r.left(), r.bottom() + 1);
        default:
            return QPoint(r.left(), r.top() - frame.height());
        }
    };
    for (int side = 0; side < 4; ++side) {
        for (const QRect& r : shown) {
            if (const QPoint corner = beside(r, side); fits(corner))
                return corner;
        }
    }
    return std::nullopt;
}

QRect frameOnScreen(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameGeometry() : window.frameGeometry();
}

QPoint keptInside(const QRect& frame, const QRect& available)
{
    const int x
        = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y
        = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return {x, y};
}

void moveFrame(QWidget& window, QPoint from, QPoint to)
{
    if (to != from)
        window.move(window.pos() + (to - from));
}

void placeBesideShownWindows(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (windowManagerPlacesWindows() || !screen)
        return;
    // A little of the page between two windows, where their frames' shadows fall.
    constexpr int kGap = 12;
    const QMargins gap(kGap, kGap, kGap, kGap);
    QList<QRect> shown;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && !other->isMinimized())
            shown.append(frameOnScreen(*other).marginsAdded(gap));
    }
    const QRect frame = frameOnScreen(window);
    if (const auto corner = placeBeside(frame.size(), shown, screen->availableGeometry()))
        moveFrame(window, frame.topLeft(), *corner);
}

} // namespace ui::platform

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_placement.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ui {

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

void placeBesideShownWindows([[maybe_unused]] QWidget& window)
{
#ifdef Q_OS_WASM
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    // A little of the page between two windows, where their frames' shadows fall.
    constexpr int kGap = 12;
    const QMargins gap(kGap, kGap, kGap, kGap);
    QList<QRect> shown;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && !other->isMinimized())
            shown.append(other->frameGeometry().marginsAdded(gap));
    }
    const QRect frame = window.frameGeometry();
    if (const auto corner = placeBeside(frame.size(), shown, screen->availableGeometry()))
        window.move(*corner);
#endif
}

} // namespace ui

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Where a window goes when it is shown for the first time. On a desktop the window manager
// decides; in the browser there is none, and Qt centres every new window on the page, so that the
// Help window would hide the window it was opened from. There the program places it itself: beside
// the windows already shown, where the page has room, as a window manager's placement would.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace ui::platform {

// The top-left corner for a frame of FRAME's size inside AVAILABLE that overlaps none of SHOWN:
// right of a shown window, else left of one, else below, else above, each lined up with it. None
// when there is no such place.
std::optional<QPoint> placeBeside(QSize frame, const QList<QRect>& shown, const QRect& available);

// Moves WINDOW, just shown for the first time, beside the program's other visible windows where
// the platform has no window manager of its own; elsewhere it leaves it where it is.
void placeBesideShownWindows(QWidget& window);

// WINDOW's frame as the platform has it now. The widget's own frame geometry keeps the margins it
// had before the window was first shown: in the browser, before the page drew the title bar.
QRect frameOnScreen(const QWidget& window);

// Where a frame at FRAME goes to lie wholly inside AVAILABLE, moved as little as it can be: where
// it is, if it lies inside already; against the top and left edges when it is larger.
QPoint keptInside(const QRect& frame, const QRect& available);

// Moves WINDOW by as much as takes its frame's corner FROM to TO.
void moveFrame(QWidget& window, QPoint from, QPoint to);

} // namespace ui::platform

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

#ifdef Q_OS_WASM
#include <emscripten/val.h>
#endif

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

#ifdef Q_OS_WASM
namespace {

void moveFrame(QWidget& window, QPoint from, QPoint to)
{
    if (to != from)
        window.move(window.pos() + (to - from));
}

void keepOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen || !window.isVisible())
        return;
    const QRect frame = frameOnScreen(window);
    moveFrame(window, frame.topLeft(), keptInside(frame, screen->availableGeometry()));
}

class WindowsOnScreen : public QObject
{
public:
    explicit WindowsOnScreen(QScreen& screen)
        : QObject(&screen)
        , m_page(screen.availableGeometry())
    {
        // The page grows and shrinks: each window keeps its place beside the page's centre (a
        // window centred stays centred), and stays on the page.
        connect(&screen, &QScreen::availableGeometryChanged, this, [this](const QRect& page) {
            const QRect before = std::exchange(m_page, page);
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (!window->isVisible())
                    continue;
                // One that did not fit the page before goes to the middle of the larger one.
                const QRect frame = frameOnScreen(*window);
                const QPoint to = before.contains(frame)
                    ? frame.topLeft() + (page.center() - before.center())
                    : page.center() - QPoint(frame.width() / 2, frame.height() / 2);
                moveFrame(*window, frame.topLeft(), to);
                keepOnScreen(*window);
            }
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Show) {
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow()) {
                keepOnScreen(*widget);
                // A window just shown may still be placed by the toolkit after its show event.
                if (event->type() == QEvent::Show)
                    QTimer::singleShot(0, widget, [widget] { keepOnScreen(*widget); });
            }
        }
        return false;
    }

private:
    QRect m_page;
};

} // namespace
#endif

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
            shown.append(frameOnScreen(*other).marginsAdded(gap));
    }
    const QRect frame = frameOnScreen(window);
    if (const auto corner = placeBeside(frame.size(), shown, screen->availableGeometry()))
        moveFrame(window, frame.topLeft(), *corner);
#endif
}

void keepWindowsOnScreen()
{
#ifdef Q_OS_WASM
    if (QScreen* screen = QGuiApplication::primaryScreen())
        qApp->installEventFilter(new WindowsOnScreen(*screen));
#endif
}

void tellPageLargestWindow([[maybe_unused]] QSize frame)
{
#ifdef Q_OS_WASM
    using emscripten::val;
    val detail = val::object();
    detail.set("width", frame.width());
    detail.set("height", frame.height());
    val options = val::object();
    options.set("detail", detail);
    val::global("window").call<bool>("dispatchEvent",
        val::global("CustomEvent").new_(std::string("conjugaison-largest-window"), options));
#endif
}

} // namespace ui

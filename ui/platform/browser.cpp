// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The browser has no window manager and no nested event loops, and its page is the screen.

#include "ui/platform/adaptations.h"
#include "ui/platform/platform.h"
#include "ui/platform/window_placement.h"

#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <utility>

#ifdef Q_OS_WASM
#include <emscripten/val.h>
#endif

namespace ui::platform {

#ifdef Q_OS_WASM
namespace {

void keepOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen || !window.isVisible())
        return;
    const QRect frame = frameOnScreen(window);
    moveFrame(window, frame.topLeft(), keptInside(frame, screen->availableGeometry()));
}

// A window dragged past the page's edge by its title bar, or left outside when the page grows
// smaller (a phone turned, its keyboard up), could no longer be reached: Qt for WebAssembly keeps
// no window on the page (Qt 6.8; no upstream report that we know of). Every window of
// the program is kept wholly on it, until Qt does so itself.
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

void keepWindowsOnScreen()
{
#ifdef Q_OS_WASM
    if (QScreen* screen = QGuiApplication::primaryScreen())
        qApp->installEventFilter(new WindowsOnScreen(*screen));
#endif
}

// The page (packaging/web/index.html.in) listens for this event and sets its viewport's width.
void Application::fitPageTo([[maybe_unused]] QSize largestFrame)
{
#ifdef Q_OS_WASM
    using emscripten::val;
    val detail = val::object();
    detail.set("width", largestFrame.width());
    detail.set("height", largestFrame.height());
    val options = val::object();
    options.set("detail", detail);
    val::global("window").call<bool>("dispatchEvent",
        val::global("CustomEvent").new_(std::string("conjugaison-largest-window"), options));
#endif
}

// Qt for WebAssembly centres every new window on the page, so that the Help window would hide the
// window it was opened from. For as long as a page has no window manager: for good.
bool windowManagerPlacesWindows()
{
#ifdef Q_OS_WASM
    return false;
#else
    return true;
#endif
}

} // namespace ui::platform

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/frame_safe_close.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace ui {

namespace {

bool hidingRacesFrames()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
#else
    return false;
#endif
}

// Asks the window for an update, which the Wayland plugin delivers only once the frame in flight
// is answered, and runs the action then. An update already on its way when asked for comes
// regardless: a frame committed meanwhile can still be in flight. So the first update only asks
// for another, without the repaint, and the action waits for that one. If the action hid the
// window, that update's repaint is left out too: a hidden window needs none, and its frame would
// be in flight again. Belongs to the window, so that it goes with it.
class FrameWaiter : public QObject
{
public:
    FrameWaiter(QWindow& window, std::function<void()> action)
        : QObject(&window)
        , m_action(std::move(action))
    {
        window.installEventFilter(this);
        // A compositor stops answering the frames of a window it does not show.
        QTimer::singleShot(1000, this, [this] { run(); });
        window.requestUpdate();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return false;
        auto* window = static_cast<QWindow*>(watched);
        if (!std::exchange(m_askedAgain, true)) {
            window->requestUpdate();
            return true;
        }
        run();
        return !window->isVisible();
    }

private:
    void run()
    {
        if (const auto action = std::exchange(m_action, {})) {
            deleteLater();
            action();
        }
    }

    std::function<void()> m_action;
    bool m_askedAgain = false;
};

} // namespace

void whenNoFrameInFlight(QWidget& window, std::function<void()> action)
{
    QWindow* handle = window.windowHandle();
    if (!hidingRacesFrames() || !handle || !window.isVisible()) {
        action();
        return;
    }
    new FrameWaiter(*handle, std::move(action));
}

} // namespace ui

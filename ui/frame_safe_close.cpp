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
// is answered, and runs the action on an update before which the window committed no frame since
// the update before it. The plugin delivers an update that was on its way, or whose frame was
// answered, even if the window has committed another frame meanwhile: a repaint of any of its
// widgets (a blinking cursor, a key's release) does that at any time. So each update the action
// cannot take only asks for another, without the repaint. If the action hid the window, the
// update's repaint is left out too: a hidden window needs none, and its frame would be in flight
// again. Belongs to the window, so that it goes with it.
class FrameWaiter : public QObject
{
public:
    FrameWaiter(QWidget& widget, QWindow& window, std::function<void()> action)
        : QObject(&window)
        , m_window(window)
        , m_action(std::move(action))
    {
        // Every frame the window commits comes from its backing store, which is flushed on the
        // widget's own update request, or on the window's exposure or resize.
        widget.installEventFilter(this);
        window.installEventFilter(this);
        // A compositor stops answering the frames of a window it does not show.
        QTimer::singleShot(1000, this, [this] { run(); });
        window.requestUpdate();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_window) {
            if (event->type() == QEvent::UpdateRequest)
                m_framesMayHaveChanged = true;
            return false;
        }
        if (event->type() == QEvent::Expose || event->type() == QEvent::Resize) {
            m_framesMayHaveChanged = true;
            return false;
        }
        if (event->type() != QEvent::UpdateRequest)
            return false;
        if (std::exchange(m_framesMayHaveChanged, false)) {
            m_window.requestUpdate();
            return true;
        }
        run();
        return !m_window.isVisible();
    }

private:
    void run()
    {
        if (const auto action = std::exchange(m_action, {})) {
            deleteLater();
            action();
        }
    }

    QWindow& m_window;
    std::function<void()> m_action;
    // Whether the window may have committed a frame since the last update it was given: at
    // first, an update already on its way may have been asked for before the last frame.
    bool m_framesMayHaveChanged = true;
};

} // namespace

void whenNoFrameInFlight(QWidget& window, std::function<void()> action)
{
    QWindow* handle = window.windowHandle();
    if (!hidingRacesFrames() || !handle || !window.isVisible()) {
        action();
        return;
    }
    new FrameWaiter(window, *handle, std::move(action));
}

} // namespace ui

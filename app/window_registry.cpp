// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_registry.h"

#include "drill/tense_window.h"
#include "drill/tenses/tenses.h"
#include "ui/background_picture.h"
#include "windows/info/info_windows.h"
#include "windows/main/main_window.h"

#include <QGuiApplication>
#include <QWidget>

WindowRegistry::WindowRegistry(ui::LineAsker asker)
    : m_asker(std::move(asker))
{
    if (!m_asker) {
        m_asker = [this](QWidget* parent, const QString& prompt) {
            return m_lineDialog.ask(parent, prompt);
        };
    }
}

WindowRegistry::~WindowRegistry() = default;

QWidget& WindowRegistry::window(WindowId id)
{
    auto& slot = m_windows[indexOf(id)];
    if (!slot) {
        slot = create(id);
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
    w.show();
    w.raise();
    w.activateWindow();
}

void WindowRegistry::hide(WindowId id)
{
    if (QWidget* w = existing(id))
        w->hide();
}

ui::BackgroundPicture& WindowRegistry::backgroundPicture()
{
    if (!m_picture)
        m_picture.emplace(qGuiApp->devicePixelRatio());
    return *m_picture;
}

std::unique_ptr<QWidget> WindowRegistry::create(WindowId id)
{
    switch (id) {
    case WindowId::Form1:
        return std::make_unique<MainWindow>(*this);
    case WindowId::Form2:
    case WindowId::Form3:
    case WindowId::Form4:
    case WindowId::Form5:
    case WindowId::Form6:
    case WindowId::Form7:
        return std::make_unique<TenseWindow>(*this, tenseFor(id));
    case WindowId::Form8:
        return makeHelpWindow();
    case WindowId::Form9:
        return makeAboutWindow();
    }
    Q_UNREACHABLE();
}

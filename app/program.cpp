// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"

#include "drill/tense_window.h"
#include "drill/tenses/tenses.h"
#include "pages/info/info_windows.h"
#include "pages/main/main_window.h"

#include "ui/platform/window_placement.h"
#include "ui/twips.h"

#include <QGuiApplication>

Program::Program(ui::LineAsker asker)
    : m_asker(std::move(asker))
    , m_registry([this](WindowId id) { return makeWindow(id); })
{
    if (!m_asker) {
        m_asker = [this](QWidget* parent, const QString& prompt, ui::Answered answered) {
            m_lineDialog.ask(parent, prompt, std::move(answered));
        };
    }
}

std::unique_ptr<QWidget> Program::makeWindow(WindowId id)
{
    switch (id) {
    case WindowId::Main:
        return std::make_unique<MainWindow>(m_registry, backgroundPicture());
    case WindowId::Present:
    case WindowId::PasseCompose:
    case WindowId::PasseSimple:
    case WindowId::FuturSimple:
    case WindowId::Imparfait:
    case WindowId::PlusQueParfait:
        return std::make_unique<TenseWindow>(
            tenseFor(id), m_registry, backgroundPicture(), m_asker);
    case WindowId::Help:
        return makeHelpWindow();
    case WindowId::About:
        return makeAboutWindow();
    }
    Q_UNREACHABLE();
}

ui::BackgroundPicture& Program::backgroundPicture()
{
    if (!m_picture)
        m_picture.emplace(qGuiApp->devicePixelRatio());
    return *m_picture;
}

QSize Program::largestFrame()
{
    // The tense windows have the main window's frame, without its menu bar; Help and About are
    // smaller than any.
    const QWidget& main = m_registry.window(WindowId::Main);
    QSize largest = ui::platform::frameOnScreen(main).size();
    const QSize frameMargins = largest - main.size();
    for (const TenseDescription* tense : allTenses()) {
        const ui::WindowDescription& w = tense->window;
        largest = largest.expandedTo(ui::twipsSize(w.clientWidth, w.clientHeight) + frameMargins);
    }
    return largest;
}

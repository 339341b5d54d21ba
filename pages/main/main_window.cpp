// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/main/main_window.h"

#include "drill/tenses/tenses.h"

#include <QAction>
#include <QPushButton>
#include <array>

namespace {

using ui::ButtonLook;

constexpr ui::WindowDescription kWindow {u"Form1", u"la conjugaison", 10365, 8415,
    ui::FontDescription {u"Script MT Bold", 20.25, 700}, 0x00C00000u};

// clang-format off
constexpr std::array<ui::ButtonDescription, 6> kButtons {{
    {u"Command1", u"verbes au present", 360, 1680, 2655, 1095, {}, ButtonLook::Graphical, {}},
    {u"Command2", u"verbes au passe compose", 480, 3480, 2655, 1095, {}, ButtonLook::Plain, {}},
    {u"Command3", u"verbes au passe simple", 360, 5280, 2655, 1095, {}, ButtonLook::Plain, {}},
    {u"Command4", u"verbes au futur  simple", 7560, 1560, 2655, 1095, {}, ButtonLook::Plain, {}},
    {u"Command5", u"verbes a l`imparfait", 7560, 3120, 2775, 1095, {}, ButtonLook::Plain, {}},
    {u"Command6", u"verbes au plus-que-parfait", 7320, 4800, 3015, 1215, {}, ButtonLook::Plain, {}},
}};
// clang-format on

constexpr std::array<ui::MenuEntryDescription, 2> kMenu {{
    {u"создание", u"О программе"},
    {u"помощь", u"Помощь"},
}};

} // namespace

MainWindow::MainWindow(Navigator& navigator, ui::BackgroundPicture& picture)
    : ui::FormWindow(kWindow, &picture)
{
    addButtons(kButtons);
    // The buttons stand in the order of the tense table: each opens its tense's window.
    const auto tenses = allTenses();
    static_assert(std::tuple_size_v<decltype(tenses)> == kButtons.size());
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const WindowId tense = tenses[i]->id;
        connect(button(kButtons[i].name), &QPushButton::clicked, this,
            [&navigator, tense] { openTenseWindow(navigator, tense); });
    }

    const QList<QAction*> entries = addMenuBar(kMenu);
    m_about = entries[0];
    m_help = entries[1];
    connect(m_about, &QAction::triggered, this, [&navigator] { navigator.show(WindowId::About); });
    connect(m_help, &QAction::triggered, this, [&navigator] { navigator.show(WindowId::Help); });
}

void openTenseWindow(Navigator& navigator, WindowId tense)
{
    navigator.hide(WindowId::Main);
    navigator.show(tense);
}

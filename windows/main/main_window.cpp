// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/main/main_window.h"

#include "app/window_registry.h"

#include <QAction>
#include <QPushButton>
#include <array>

namespace {

using ui::ButtonLook;

constexpr ui::WindowDescription kWindow {u"Form1", u"la conjugaison", 10365, 8415,
    ui::FontDescription {u"Script MT Bold", 20.25, 700, 0}, 0x00C00000u, true};

// clang-format off
constexpr std::array<ui::ButtonDescription, 6> kButtons {{
    {u"Command1", u"verbes au present", 360, 1680, 2655, 1095, 0, {}, ButtonLook::Graphical, {}},
    {u"Command2", u"verbes au passe compose", 480, 3480, 2655, 1095, 1, {}, ButtonLook::Plain, {}},
    {u"Command3", u"verbes au passe simple", 360, 5280, 2655, 1095, 2, {}, ButtonLook::Plain, {}},
    {u"Command4", u"verbes au futur  simple", 7560, 1560, 2655, 1095, 3, {}, ButtonLook::Plain, {}},
    {u"Command5", u"verbes a l`imparfait", 7560, 3120, 2775, 1095, 4, {}, ButtonLook::Plain, {}},
    {u"Command6", u"verbes au plus-que-parfait", 7320, 4800, 3015, 1215, 5, {}, ButtonLook::Plain, {}},
}};
// clang-format on

constexpr std::array<ui::MenuEntryDescription, 2> kMenu {{
    {u"создание", u"О программе"},
    {u"помощь", u"Помощь"},
}};

// The window each tense button opens, by the button's place in kButtons.
constexpr std::array<WindowId, 6> kOpens {WindowId::Form2, WindowId::Form3, WindowId::Form4,
    WindowId::Form5, WindowId::Form6, WindowId::Form7};

} // namespace

MainWindow::MainWindow(WindowRegistry& registry)
    : ui::FormWindow(kWindow, &registry.backgroundPicture())
{
    addButtons(kButtons);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const WindowId tense = kOpens[i];
        connect(button(kButtons[i].name), &QPushButton::clicked, this,
            [&registry, tense] { OpenTenseWindow(registry, tense); });
    }

    const QList<QAction*> entries = addMenuBar(kMenu);
    m_about = entries[0];
    m_help = entries[1];
    connect(m_about, &QAction::triggered, this, [&registry] { registry.show(WindowId::Form9); });
    connect(m_help, &QAction::triggered, this, [&registry] { registry.show(WindowId::Form8); });
}

void OpenTenseWindow(WindowRegistry& registry, WindowId tense)
{
    registry.hide(WindowId::Form1);
    registry.show(tense);
}

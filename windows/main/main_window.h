// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Form1, the main window: one button per tense and a menu with Help and About.
#pragma once

#include "app/window_id.h"
#include "ui/form_window.h"

class QAction;
class WindowRegistry;

class MainWindow : public ui::FormWindow
{
    Q_OBJECT

public:
    explicit MainWindow(WindowRegistry& registry);

    QAction* aboutEntry() const { return m_about; } // создание
    QAction* helpEntry() const { return m_help; } // помощь

private:
    QAction* m_about;
    QAction* m_help;
};

// A tense button: hide the main window first, then show the tense window.
void OpenTenseWindow(WindowRegistry& registry, WindowId tense);

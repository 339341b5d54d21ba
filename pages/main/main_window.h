// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window: one button per tense and a menu with Help and About.
#pragma once

#include "drill/navigator.h"
#include "ui/form_window.h"

class QAction;

class MainWindow : public ui::FormWindow
{
    Q_OBJECT

public:
    MainWindow(Navigator& navigator, ui::BackgroundPicture& picture);

    QAction* aboutEntry() const { return m_about; } // создание
    QAction* helpEntry() const { return m_help; } // помощь

private:
    QAction* m_about;
    QAction* m_help;
};

// A tense button: hide the main window first, then show the tense window.
void openTenseWindow(Navigator& navigator, WindowId tense);

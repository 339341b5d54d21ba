// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Conjugaison: a drill in writing out French conjugations.
#include "app/program.h"
#include "ui/accessibility.h"
#include "ui/bounded_exit.h"
#include "ui/colour.h"
#include "ui/font_description.h"
#include "ui/toolkit_translations.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QIcon>

int main(int, char* argv[])
{
    // The program takes no command line: Qt sees only the program's name.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    ui::prepareAccessibility();
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("conjugaison"));
    QGuiApplication::setDesktopFileName(QStringLiteral(CONJUGAISON_APP_ID));
    // The title bar's icon; launchers take the installed icons of every size. A larger one here
    // would cost start-up time converting it for the window manager.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/icon-48.png")));
    ui::settleDesktopFont();
    ui::installToolkitTranslations(app);
    ui::keepLightColourScheme();

    Program program;
    program.registry().show(WindowId::Main);
    ui::keepWindowsOnScreen();
    ui::tellPageLargestWindow(program.largestFrame());
    const int status = QApplication::exec();
    ui::boundTeardown(status);
    return status;
}

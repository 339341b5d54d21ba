// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Conjugaison: a drill in writing out French conjugations.
#include "app/program.h"
#include "ui/font_description.h"
#include "ui/platform/platform.h"

#include <QIcon>

int main(int, char* argv[])
{
    // The program takes no command line: Qt sees only the program's name.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    ui::platform::Application app(qtArgc, qtArgv, ui::plainFace());
    QApplication::setApplicationName(QStringLiteral("conjugaison"));
    QGuiApplication::setDesktopFileName(QStringLiteral(CONJUGAISON_APP_ID));
    // The title bar's icon; launchers take the installed icons of every size. A larger one here
    // would cost start-up time converting it for the window manager.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/icon-48.png")));

    Program program;
    program.registry().show(WindowId::Main);
    ui::platform::Application::fitPageTo(program.largestFrame());
    return ui::platform::Application::run();
}

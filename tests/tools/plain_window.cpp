// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A window in nothing but the colours the desktop's theme hands a Qt program, titled "plain
// window": the dark desktop test shows it first, to see that the dark setting it is about to try
// the program under is in effect at all.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("plain"));
    window.setWindowTitle(QStringLiteral("plain window"));
    window.resize(320, 200);
    window.show();
    return QApplication::exec();
}

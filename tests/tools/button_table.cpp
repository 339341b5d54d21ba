// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Writes where the end-to-end tests, the look walks and the benchmarks click, read from the
// program's own windows as it lays them out at scale 1, so that no script copies a coordinate:
//   button_table BUTTONS MAIN_CLIENT_HEIGHT VERBS
// BUTTONS gets one tense window a line: its title (_ for a space), the centre of the main window's
// button that opens it, its client height, and the centres of its first verb button and of its
// return button, each in pixels from the top-left of a window's client area (below the main
// window's menu bar). MAIN_CLIENT_HEIGHT gets the main window's client height. VERBS gets every
// verb button a line: its window's title and its caption (each with _ for a space), and its centre.
#include "drill/tenses/tenses.h"
#include "test_support.h"

using namespace Qt::Literals::StringLiterals;

#include <QFile>
#include <QTextStream>

namespace {

QPoint centreIn(const QWidget& area, const QPushButton& button)
{
    return button.mapTo(&area, button.rect().center());
}

bool write(const char* path, const QString& text)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream(&file) << text;
    return file.error() == QFileDevice::NoError;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        qCritical("usage: button_table BUTTONS MAIN_CLIENT_HEIGHT VERBS");
        return 2;
    }
    ui::platform::Application app(argc, argv, ui::plainFace());
    Program program;
    WindowRegistry& registry = program.registry();
    auto& main = static_cast<ui::FormWindow&>(registry.window(WindowId::Main));
    const QWidget& mainArea = main.clientArea();
    QString table;
    QString verbs;
    const auto tenses = allTenses();
    for (std::size_t i = 0; i < tenses.size(); ++i) {
        const TenseDescription& tense = *tenses[i];
        TenseWindow& window = tenseWindow(registry, tense.id);
        const QWidget& area = window.clientArea();
        // The main window's buttons stand in the order of the tenses, Command1 to Command6.
        const QPoint opener = centreIn(mainArea, buttonOf(main, u"Command%1"_s.arg(i + 1)));
        const QPoint verb = centreIn(area, buttonOf(window, tense.exercises.front().button));
        const QPoint back = centreIn(area, buttonOf(window, tense.returnButton));
        table += u"%1 %2 %3 %4 %5 %6 %7 %8\n"_s.arg(window.windowTitle().replace(u' ', u'_'))
                     .arg(opener.x())
                     .arg(opener.y())
                     .arg(area.height())
                     .arg(verb.x())
                     .arg(verb.y())
                     .arg(back.x())
                     .arg(back.y());
        for (const Exercise& exercise : tense.exercises) {
            const QPushButton& button = buttonOf(window, exercise.button);
            const QPoint centre = centreIn(area, button);
            verbs += u"%1 %2 %3 %4\n"_s.arg(window.windowTitle().replace(u' ', u'_'),
                button.text().replace(u' ', u'_'), QString::number(centre.x()),
                QString::number(centre.y()));
        }
    }
    if (!write(argv[1], table) || !write(argv[2], u"%1\n"_s.arg(mainArea.height()))
        || !write(argv[3], verbs)) {
        qCritical("button_table: cannot write %s, %s or %s", argv[1], argv[2], argv[3]);
        return 1;
    }
    return 0;
}

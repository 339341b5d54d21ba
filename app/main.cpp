// Conjugaison: a drill in writing out French conjugations.
#include "app/window_registry.h"

#include <QApplication>

int main(int, char* argv[])
{
    // The program takes no command line: Qt sees only the program's name.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("conjugaison"));

    WindowRegistry registry;
    registry.show(WindowId::Form1);
    return QApplication::exec();
}

// Conjugaison: a drill in writing out French conjugations.
#include "app/window_registry.h"

#include <QApplication>
#include <QIcon>

int main(int, char* argv[])
{
    // The program takes no command line: Qt sees only the program's name.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("conjugaison"));
    QGuiApplication::setDesktopFileName(QStringLiteral(CONJUGAISON_APP_ID));
    QIcon icon;
    for (const char* size : {"48", "256"})
        icon.addFile(QStringLiteral(":/resources/icon-%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);

    WindowRegistry registry;
    registry.show(WindowId::Form1);
    return QApplication::exec();
}

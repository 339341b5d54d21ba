// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The benchmark's baseline: a bare Qt Widgets window of the main window's shape (691 x 561, the
// same JPEG background, six push buttons); a click on a button opens a text input dialog. Built
// by the same project, so both programs share the compiler, the Qt and the flags.
#include <QApplication>
#include <QFontDatabase>
#include <QInputDialog>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <array>

namespace {

class Window : public QWidget
{
public:
    Window()
    {
        setWindowTitle(QStringLiteral("baseline"));
        resize(691, 561);
        constexpr std::array<QRect, 6> kButtons {QRect(24, 112, 177, 73), QRect(32, 232, 177, 73),
            QRect(24, 352, 177, 73), QRect(504, 104, 177, 73), QRect(504, 208, 185, 73),
            QRect(488, 320, 201, 81)};
        for (const QRect& r : kButtons) {
            auto* b = new QPushButton(QStringLiteral("verbes"), this);
            b->setGeometry(r);
            connect(b, &QPushButton::clicked, this, [this] {
                // Shown modal, it answers when dismissed, as the program's does.
                auto* dialog = new QInputDialog(this);
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->setWindowModality(Qt::ApplicationModal);
                dialog->setWindowTitle(QStringLiteral("Baseline"));
                dialog->setLabelText(QStringLiteral("Conjugue le verbe Aller"));
                dialog->show();
            });
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture {QStringLiteral(":/resources/background.jpg")};
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
#ifdef Q_OS_WASM
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans.ttf"));
#endif
    Window window;
    window.setVisible(true); // as the program shows its windows: never full screen
    return QApplication::exec();
}

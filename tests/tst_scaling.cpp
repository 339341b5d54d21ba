// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every window at the screen scale in QT_SCALE_FACTOR (CTest runs this at 1, 1.25, 1.5 and 2):
// the layout stays the same in device-independent pixels, every caption fits its button, the
// background is drawn from a picture sharp enough for the scale, and verdict lines are painted
// where the print position says.
#include "test_support.h"
#include "ui/twips.h"
#include "ui/wrap_button.h"

#include <QFontMetrics>
#include <QImage>

using namespace Qt::Literals::StringLiterals;

class TestScaling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windows_data();
    void windows();
    void verdictLinesFollowThePrintPosition();

private:
    static qreal expectedRatio()
    {
        return qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble();
    }
};

void TestScaling::windows_data()
{
    addWindowRows();
}

void TestScaling::windows()
{
    QFETCH(int, id);
    Program program;
    ui::FormWindow* shown = exposedWindow(program, WindowId(id));
    QVERIFY(shown);
    ui::FormWindow& window = *shown;
    QCOMPARE(window.devicePixelRatio(), expectedRatio());
    const auto& d = window.description();
    QCOMPARE(window.clientArea().size(), ui::twipsSize(d.clientWidth, d.clientHeight));

    for (auto* button : window.findChildren<ui::WrapButton*>()) {
        const QString name = window.objectName() + u' ' + button->objectName();
        const QFontMetrics metrics = button->fontMetrics();
        const QRect area = button->captionRect();
        const QStringList lines
            = ui::WrapButton::wrapAtSpaces(button->text(), metrics, area.width());
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= button->width() - 4,
                qPrintable(name + u": \""_s + line + u"\" is wider than its button"_s));
        QVERIFY2(lines.size() * metrics.height() <= button->height() - 2,
            qPrintable(name
                + u": %1 lines of %2 px in %3 px"_s.arg(lines.size())
                      .arg(metrics.height())
                      .arg(button->height())));
    }
    if (isWorkWindow(WindowId(id))) { // the main and tense windows show the picture
        const QPixmap& picture = program.backgroundPicture().pixmap();
        QVERIFY(picture.devicePixelRatio() >= std::min(expectedRatio(), 2.0));
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(820, 616));
    }
}

// Renders the présent window at the screen's scale and finds the blue verdict ink: each line's ink
// lies within its own band, one line height below the previous one, starting at the top edge.
void TestScaling::verdictLinesFollowThePrintPosition()
{
    ScriptedAnswers answers;
    Program program(answers.asker());
    WindowRegistry& registry = program.registry();
    registry.show(WindowId::Present);
    TenseWindow& window = tenseWindow(registry, WindowId::Present);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    constexpr int kLines = 3;
    for (int i = 0; i < kLines; ++i)
        click(window, u"Command1");
    const qreal ratio = expectedRatio();
    const QImage image = window.clientArea().grab().toImage();
    QCOMPARE(image.size(), (window.clientArea().size() * ratio));
    const qreal lineHeight = ui::twipsToPixels(window.clientArea().lineHeightTwips()) * ratio;

    QList<int> inkPerBand(kLines + 1, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < int(150 * ratio); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 120 && c.red() < 60 && c.green() < 60)
                ++inkPerBand[std::min(kLines, int(y / lineHeight))];
        }
    }
    for (int band = 0; band < kLines; ++band)
        QVERIFY2(inkPerBand[band] > 20, qPrintable(u"no ink in line %1"_s.arg(band + 1)));
    QCOMPARE(inkPerBand[kLines], 0); // nothing below the last line printed
}

CONJUGAISON_TEST_MAIN(TestScaling)
#include "tst_scaling.moc"

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The toolkit layer: colours, fonts and their substitutes, caption wrapping, the background
// picture, the answer dialog's field and where a new window goes where no window manager places it.
#include "test_support.h"
#include "ui/background_picture.h"
#include "ui/colour.h"
#include "ui/font_description.h"
#include "ui/line_dialog.h"
#include "ui/platform/window_placement.h"
#include "ui/twips.h"
#include "ui/wrap_button.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestToolkit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourValues_data();
    void colourValues();
    void lightPaletteIsTheToolkitsOwn();
    void fontsAreSubstitutedAndSized();
    void wrapAtSpaces_data();
    void wrapAtSpaces();
    void backgroundPictureIsLightWhereVerdictsPrint();
    void placedBesideShownWindows_data();
    void placedBesideShownWindows();
    void keptInsideThePage_data();
    void keptInsideThePage();
};

void TestToolkit::colourValues_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("colour");
    QTest::addRow("verdict blue") << 0x00C00000u << QColor(0, 0, 192);
    QTest::addRow("return button red-orange") << 0x000040C0u << QColor(192, 64, 0);
    QTest::addRow("white") << 0x00FFFFFFu << QColor(255, 255, 255);
    QTest::addRow("desktop") << 0x80000001u << QColor(166, 202, 240);
    QTest::addRow("window text") << 0x80000008u << QColor(0, 0, 0);
    QTest::addRow("unknown system colour") << 0x800000FFu << QColor(0, 0, 0);
}

void TestToolkit::colourValues()
{
    QFETCH(quint32, value);
    QFETCH(QColor, colour);
    QCOMPARE(ui::toQColor(value), colour);
}

// What a dark desktop's colours are replaced with is exactly what Qt shows where the desktop
// chooses no colours (as here, on the offscreen platform): the program's usual light look.
void TestToolkit::lightPaletteIsTheToolkitsOwn()
{
#ifdef Q_OS_WIN
    QSKIP("Windows' own theme chooses the colours there, whatever the platform");
#endif
    const QPalette ours = ui::platform::lightPalette();
    const QPalette toolkits = QGuiApplication::palette();
    QStringList differing;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = QPalette::ColorRole(role);
            if (r != QPalette::NoRole
                && ours.color(group, r).rgba() != toolkits.color(group, r).rgba())
                differing.append(u"group %1 role %2: %3, not %4"_s.arg(group).arg(role).arg(
                    ours.color(group, r).name(QColor::HexArgb),
                    toolkits.color(group, r).name(QColor::HexArgb)));
        }
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(u"; ")));
}

void TestToolkit::fontsAreSubstitutedAndSized()
{
    QCOMPARE(ui::substituteFace(u"Script MT Bold"), u"Dancing Script");
    QCOMPARE(ui::substituteFace(u"Pristina"), u"Dancing Script");
    QCOMPARE(ui::substituteFace(u"MS Sans Serif"), u"DejaVu Sans");
    QCOMPARE(ui::substituteFace(u"Other Face"), u"Other Face");

    REQUIRE_FONT(u"Dancing Script"_s, "fonts-dancingscript");
    REQUIRE_FONT(u"DejaVu Sans"_s, "fonts-dejavu-core");
    const QFont script = ui::toQFont({u"Script MT Bold", 20.25, 700});
    QCOMPARE(script.pixelSize(), 27);
    QCOMPARE(script.weight(), QFont::Bold);
    QCOMPARE(QFontInfo(script).family(), u"Dancing Script"_s);
    const QFont sans = ui::toQFont({u"MS Sans Serif", 12, 700});
    QCOMPARE(sans.pixelSize(), 16);
    QCOMPARE(QFontInfo(sans).family(), u"DejaVu Sans"_s);
}

void TestToolkit::wrapAtSpaces_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("widthInChars");
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("fits") << u"verbes au present"_s << 30 << QStringList {u"verbes au present"_s};
    QTest::addRow("wraps at spaces")
        << u"verbes au passe compose"_s << 16 << QStringList {u"verbes au passe"_s, u"compose"_s};
    QTest::addRow("hyphens do not break") << u"verbes au plus-que-parfait"_s << 12
                                          << QStringList {u"verbes au"_s, u"plus-que-parfait"_s};
    QTest::addRow("double space kept inside a line")
        << u"verbes au futur  simple"_s << 30 << QStringList {u"verbes au futur  simple"_s};
    QTest::addRow("double space dropped at a break")
        << u"verbes au futur  simple"_s << 16 << QStringList {u"verbes au futur"_s, u"simple"_s};
    QTest::addRow("one long word") << u"Comprendre"_s << 3 << QStringList {u"Comprendre"_s};
    QTest::addRow("empty") << QString() << 10 << QStringList {QString()};
}

void TestToolkit::wrapAtSpaces()
{
    QFETCH(QString, caption);
    QFETCH(int, widthInChars);
    QFETCH(QStringList, lines);
    QFont mono(u"DejaVu Sans Mono"_s);
    mono.setPixelSize(10);
    const QFontMetrics metrics(mono);
    QCOMPARE(ui::WrapButton::wrapAtSpaces(
                 caption, metrics, widthInChars * metrics.horizontalAdvance(u'x')),
        lines);
}

// Verdicts print in blue 192 from the top-left corner down; the picture must leave them readable.
void TestToolkit::backgroundPictureIsLightWhereVerdictsPrint()
{
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = ui::loadBackgroundPicture(ratio);
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), ui::kBackgroundPictureSize);
        QCOMPARE(pixmap.size(), ui::kBackgroundPictureSize * ratio);
        const QImage picture = pixmap.toImage();
        const QColor blue = ui::toQColor(0x00C00000u);
        double worst = 21;
        for (int y = 0; y < int(560 * ratio); ++y)
            for (int x = 0; x < int(320 * ratio); ++x)
                worst = std::min(worst, ui::contrastRatio(picture.pixelColor(x, y), blue));
        QVERIFY2(
            worst >= 4.5, qPrintable(u"lowest contrast %1 at ratio %2"_s.arg(worst).arg(ratio)));
    }
}

void TestToolkit::placedBesideShownWindows_data()
{
    // A page of 1600 x 900 with the main window (660 x 600) in its middle, as the browser shows it.
    const QRect page(0, 0, 1600, 900);
    const QRect main(470, 150, 660, 600);
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QList<QRect>>("shown");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<std::optional<QPoint>>("corner");
    QTest::addRow("right of the main window")
        << QSize(320, 210) << QList {main} << page << std::optional(QPoint(1130, 150));
    QTest::addRow("left when the right is taken")
        << QSize(340, 310) << QList {main, QRect(1130, 150, 320, 210)} << page
        << std::optional(QPoint(130, 150));
    QTest::addRow("below when neither side has room")
        << QSize(340, 100) << QList {main} << QRect(300, 0, 1000, 900)
        << std::optional(QPoint(470, 750));
    QTest::addRow("no room anywhere: left where it is")
        << QSize(700, 400) << QList {main} << page << std::optional<QPoint>();
    QTest::addRow("nothing shown yet: left where it is")
        << QSize(320, 210) << QList<QRect> {} << page << std::optional<QPoint>();
}

void TestToolkit::placedBesideShownWindows()
{
    QFETCH(QSize, frame);
    QFETCH(QList<QRect>, shown);
    QFETCH(QRect, available);
    QFETCH(std::optional<QPoint>, corner);
    const auto placed = ui::platform::placeBeside(frame, shown, available);
    QCOMPARE(placed, corner);
    if (placed) {
        const QRect place(*placed, frame);
        QVERIFY(available.contains(place));
        for (const QRect& r : shown)
            QVERIFY2(!r.intersects(place), "the new window covers one already shown");
    }
}

void TestToolkit::keptInsideThePage_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("corner");
    // A page of 800 x 600 at (0, 40), below the page's own header.
    QTest::addRow("inside: stays") << QRect(100, 100, 300, 200) << QPoint(100, 100);
    QTest::addRow("touching the edges: stays") << QRect(0, 40, 800, 600) << QPoint(0, 40);
    QTest::addRow("past the right edge") << QRect(700, 100, 300, 200) << QPoint(500, 100);
    QTest::addRow("past the bottom-left corner") << QRect(-50, 500, 300, 200) << QPoint(0, 440);
    QTest::addRow("above the page") << QRect(100, 0, 300, 200) << QPoint(100, 40);
    QTest::addRow("wider than the page: its left edge in view")
        << QRect(-20, 100, 900, 200) << QPoint(0, 100);
    QTest::addRow("taller than the page: its title bar in view")
        << QRect(100, 300, 300, 700) << QPoint(100, 40);
}

void TestToolkit::keptInsideThePage()
{
    QFETCH(QRect, frame);
    QFETCH(QPoint, corner);
    QCOMPARE(ui::platform::keptInside(frame, QRect(0, 40, 800, 600)), corner);
}

CONJUGAISON_TEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"

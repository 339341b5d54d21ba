// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The Help and About windows: their texts, how the boxes show them, their geometry and colours,
// and that closing one only hides it.
#include "pages/info/info_windows.h"
#include "pages/main/main_window.h"
#include "test_support.h"
#include "ui/colour.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

using namespace Qt::Literals::StringLiterals;

class TestInfoWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedTextsKeepTheirForm();
    void helpBoxShowsSevenLinesTheLastWrapped();
    void geometry_data();
    void geometry();
    void typedTextSurvivesCloseAndReopen();

private:
    static QPlainTextEdit& textBox(QWidget& window);
};

QPlainTextEdit& TestInfoWindows::textBox(QWidget& window)
{
    auto* box = window.findChild<QPlainTextEdit*>(u"Text1"_s);
    if (!box)
        qFatal("no Text1 on %s", qPrintable(window.objectName()));
    return *box;
}

// The stored texts keep their form (what the windows show of them is compared below): Help is
// seven lines, each ended by CR LF and a space before it, two after "буквы,", the last ended by a
// full stop instead; About is one sentence.
void TestInfoWindows::storedTextsKeepTheirForm()
{
    const QStringList lines = kHelpText.toString().split(u"\r\n"_s);
    QCOMPARE(lines.size(), 8);
    QVERIFY(lines.last().isEmpty());
    for (qsizetype i = 0; i < 6; ++i) {
        const bool twoSpaces = i == 3;
        QVERIFY2(lines[i].endsWith(twoSpaces ? u"  "_s : u" "_s)
                && lines[i].chopped(twoSpaces ? 2 : 1).back() != u' ',
            qPrintable(u"line %1: \"%2\""_s.arg(i + 1).arg(lines[i])));
    }
    QVERIFY(lines[6].endsWith(u'.'));
    QVERIFY(lines[0].front().script() == QChar::Script_Cyrillic);
    QCOMPARE(kHelpText.size(), 185);

    const QString about = kAboutText.toString();
    QVERIFY(about.endsWith(u"\r\n"_s));
    QCOMPARE(about.count(u'\n'), 1);
    QCOMPARE(about.count(u'.'), 1); // one sentence
    QVERIFY(about.front().script() == QChar::Script_Cyrillic);
}

void TestInfoWindows::helpBoxShowsSevenLinesTheLastWrapped()
{
    Program program;
    WindowRegistry& registry = program.registry();
    registry.show(WindowId::Help);
    QWidget& help = registry.window(WindowId::Help);
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QPlainTextEdit& box = textBox(help);
    QCOMPARE(box.toPlainText(), kHelpText.toString().replace(u"\r\n"_s, u"\n"_s));
    QVERIFY(!box.toPlainText().contains(u'\r')); // no stray glyph for CR

    // Seven paragraphs of text (the final CR LF leaves an empty eighth), the seventh wrapped.
    const QTextDocument* document = box.document();
    QCOMPARE(document->blockCount(), 8);
    QVERIFY(document->lastBlock().text().isEmpty());
    for (int i = 0; i < 7; ++i) {
        const QTextBlock block = document->findBlockByNumber(i);
        const int lines = block.layout()->lineCount();
        QVERIFY2(i == 6 ? lines > 1 : lines == 1,
            qPrintable(u"paragraph %1 shows as %2 lines"_s.arg(i + 1).arg(lines)));
    }
    // Everything fits: no scroll bars, and none needed.
    QCOMPARE(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box.verticalScrollBar()->maximum(), 0);
}

void TestInfoWindows::geometry_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("box");
    QTest::addRow("help") << int(WindowId::Help) << u"помощь"_s << QSize(332, 305)
                          << QRect(48, 24, 249, 225);
    QTest::addRow("about") << int(WindowId::About) << u"О программе"_s << QSize(312, 206)
                           << QRect(32, 32, 257, 145);
}

void TestInfoWindows::geometry()
{
    QFETCH(int, id);
    QFETCH(QString, title);
    QFETCH(QSize, client);
    QFETCH(QRect, box);
    Program program;
    WindowRegistry& registry = program.registry();
    registry.show(WindowId(id));
    auto& window = static_cast<ui::FormWindow&>(registry.window(WindowId(id)));
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.clientArea().size(), client);
    QPlainTextEdit& text = textBox(window);
    QCOMPARE(text.geometry(), box);

    const QPalette palette = text.palette();
    QCOMPARE(palette.color(QPalette::Base), ui::toQColor(ui::kDesktopColour));
    QVERIFY(ui::contrastRatio(palette.color(QPalette::Text), palette.color(QPalette::Base)) >= 4.5);
    REQUIRE_FONT(u"DejaVu Sans"_s, "fonts-dejavu-core");
    QCOMPARE(QFontInfo(text.font()).family(), u"DejaVu Sans"_s);
    QVERIFY(text.font().bold());
    QCOMPARE(text.font().pixelSize(), 16);
    QVERIFY(!text.isReadOnly());
}

void TestInfoWindows::typedTextSurvivesCloseAndReopen()
{
    Program program;
    WindowRegistry& registry = program.registry();
    registry.show(WindowId::Main);
    auto& main = static_cast<MainWindow&>(registry.window(WindowId::Main));
    main.aboutEntry()->trigger();
    QWidget& about = registry.window(WindowId::About);
    QPlainTextEdit& box = textBox(about);
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, u"merci"_s);
    const QString typed = box.toPlainText();
    QVERIFY(typed.endsWith(u"merci"_s));

    about.close();
    QVERIFY(!about.isVisible());
    QVERIFY(main.isVisible()); // closing About does not end the program's work
    main.aboutEntry()->trigger();
    QCOMPARE(&registry.window(WindowId::About), &about);
    QVERIFY(about.isVisible());
    QCOMPARE(box.toPlainText(), typed);
}

CONJUGAISON_TEST_MAIN(TestInfoWindows)
#include "tst_info_windows.moc"

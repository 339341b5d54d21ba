// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The windows as built from their tables: sizes, buttons inside the client area and clear of each
// other, tab order, and every prompt.
#include "drill/tenses/tenses.h"
#include "test_support.h"
#include "ui/platform/window_placement.h"
#include "ui/twips.h"

#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

class TestWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
    void mainWindowButtons();
    void largestFrameHoldsEveryWindow();
    void presentWindowData();
    void promptsNameTheVerb();

private:
    static QList<QPushButton*> focusChain(QWidget& window);
};

// The share of an image's pixels within `tolerance` of `colour` in each channel.
static double shareOfColour(const QImage& image, const QColor& colour, int tolerance = 32)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qsizetype near = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            near += std::abs(qRed(p) - colour.red()) <= tolerance
                && std::abs(qGreen(p) - colour.green()) <= tolerance
                && std::abs(qBlue(p) - colour.blue()) <= tolerance;
        }
    }
    return rgb.isNull() ? 0.0 : double(near) / (double(rgb.width()) * rgb.height());
}

// The buttons in the order Tab reaches them, starting from the first one.
QList<QPushButton*> TestWindows::focusChain(QWidget& window)
{
    QList<QPushButton*> chain;
    auto all = static_cast<ui::FormWindow&>(window).clientArea().findChildren<QPushButton*>();
    QWidget* w = all.isEmpty() ? nullptr : all.front();
    for (qsizetype i = 0; w && i < all.size(); ++i) {
        chain << static_cast<QPushButton*>(w);
        do
            w = w->nextInFocusChain();
        while (!qobject_cast<QPushButton*>(w));
    }
    return chain;
}

void TestWindows::layout_data()
{
    addWindowRows(indexOf(WindowId::Help));
}

// Every button lies inside the client area, no two overlap, and Tab visits them in table order.
void TestWindows::layout()
{
    QFETCH(int, id);
    Program program;
    ui::FormWindow* shown = exposedWindow(program, WindowId(id));
    QVERIFY(shown);
    ui::FormWindow& window = *shown;
    const auto& d = window.description();
    const QSize client = ui::twipsSize(d.clientWidth, d.clientHeight);
    QCOMPARE(window.clientArea().size(), client);
    const QRect clientRect(QPoint(0, 0), client);

    const QList<QPushButton*> buttons = focusChain(window);
    QVERIFY(!buttons.isEmpty());
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QVERIFY2(clientRect.contains(buttons[i]->geometry()), qPrintable(buttons[i]->objectName()));
        for (qsizetype j = i + 1; j < buttons.size(); ++j) {
            QVERIFY2(!buttons[i]->geometry().intersects(buttons[j]->geometry()),
                qPrintable(buttons[i]->objectName() + u" overlaps "_s + buttons[j]->objectName()));
        }
    }
    const auto* tense = [&]() -> const TenseDescription* {
        for (const TenseDescription* t : allTenses())
            if (t->id == WindowId(id))
                return t;
        return nullptr;
    }();
    if (tense) {
        QCOMPARE(buttons.size(), qsizetype(tense->buttons.size()));
        for (std::size_t i = 0; i < tense->buttons.size(); ++i)
            QCOMPARE(buttons[qsizetype(i)]->objectName(), tense->buttons[i].name.toString());
        QCOMPARE(qsizetype(tense->exercises.size()) + 1, buttons.size());
        QPushButton& returnButton = buttonOf(window, tense->returnButton);
        QCOMPARE(returnButton.text(), u"page accueil"_s);
        // Painted in exactly its own colour whatever the platform's style: most of the face.
        const double share = shareOfColour(returnButton.grab().toImage(), QColor(192, 64, 0), 2);
        QVERIFY2(
            share > 0.5, qPrintable(u"the return button's colour covers %1%"_s.arg(share * 100)));
    }
}

// The page is zoomed out to hold the largest frame the program reports: every window fits in it,
// and it is no larger than the widest and the tallest window need.
void TestWindows::largestFrameHoldsEveryWindow()
{
    Program program;
    WindowRegistry& registry = program.registry();
    registry.show(WindowId::Main);
    QVERIFY(QTest::qWaitForWindowExposed(&registry.window(WindowId::Main)));
    const QSize largest = program.largestFrame();
    QSize needed;
    for (std::size_t i = 0; i < kWindowCount; ++i) {
        QWidget& window = registry.window(WindowId(i));
        registry.show(WindowId(i));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize frame = ui::platform::frameOnScreen(window).size();
        QVERIFY2(frame.width() <= largest.width() && frame.height() <= largest.height(),
            qPrintable(
                u"%1 is %2 x %3, the largest frame reported %4 x %5"_s.arg(window.windowTitle())
                    .arg(frame.width())
                    .arg(frame.height())
                    .arg(largest.width())
                    .arg(largest.height())));
        needed = needed.expandedTo(frame);
    }
    QCOMPARE(largest, needed);
}

void TestWindows::mainWindowButtons()
{
    Program program;
    WindowRegistry& registry = program.registry();
    registry.show(WindowId::Main);
    QWidget& main = registry.window(WindowId::Main);
    const QStringList captions = {u"verbes au present"_s, u"verbes au passe compose"_s,
        u"verbes au passe simple"_s, u"verbes au futur  simple"_s, u"verbes a l`imparfait"_s,
        u"verbes au plus-que-parfait"_s};
    const QList<QPushButton*> chain = focusChain(main);
    QCOMPARE(chain.size(), captions.size());
    for (qsizetype i = 0; i < chain.size(); ++i) {
        QCOMPARE(chain[i]->objectName(), u"Command%1"_s.arg(i + 1));
        QCOMPARE(chain[i]->text(), captions[i]);
    }
    QCOMPARE(buttonOf(main, u"Command6").geometry(), QRect(488, 320, 201, 81));
    // The client area sits below the menu bar at its stored size.
    QCOMPARE(static_cast<ui::FormWindow&>(main).clientArea().size(), QSize(691, 561));
    QVERIFY(main.height() > 561);
}

void TestWindows::presentWindowData()
{
    const TenseDescription& present = *allTenses()[0];
    QCOMPARE(present.id, WindowId::Present);
    QCOMPARE(present.window.caption.toString(), u"present"_s);
    QCOMPARE(present.buttons.size(), std::size_t(14));
    QCOMPARE(present.exercises.size(), std::size_t(13));
    QCOMPARE(present.returnButton.toString(), u"Command14"_s);
    const auto longest = std::max_element(present.exercises.begin(), present.exercises.end(),
        [](const Exercise& a, const Exercise& b) { return a.expected.size() < b.expected.size(); });
    QCOMPARE(longest->button.toString(), u"Command2"_s);
    QCOMPARE(longest->expected.size(), 102);
}

// Every prompt is "Conjugue le verbe " and the caption of its button, but for the two rows kept
// apart: the passé composé "Aller" asks with no verb, the futur simple "Voire" names a verb.
void TestWindows::promptsNameTheVerb()
{
    for (const TenseDescription* tense : allTenses()) {
        for (const Exercise& e : tense->exercises) {
            const auto button = std::find_if(tense->buttons.begin(), tense->buttons.end(),
                [&](const ui::ButtonDescription& b) { return b.name == e.button; });
            QVERIFY(button != tense->buttons.end());
            const QString where = tense->window.name.toString() + u' ' + e.button.toString();
            if (tense->id == WindowId::PasseCompose && e.button == u"Command1")
                QCOMPARE(QString(e.prompt), u"Conjugue le verbe"_s);
            else if (tense->id == WindowId::FuturSimple && e.button == u"Command12")
                QVERIFY2(e.prompt.startsWith("Conjugue le verbe "_L1) && e.prompt.size() > 18
                        && QChar(e.prompt.at(18)).isUpper(),
                    qPrintable(where));
            else
                QVERIFY2(QString(e.prompt) == u"Conjugue le verbe "_s + button->caption.toString(),
                    qPrintable(where));
        }
    }
}

CONJUGAISON_TEST_MAIN(TestWindows)
#include "tst_windows.moc"

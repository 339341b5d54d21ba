// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// At home on the desktop: the whole drill from the keyboard, a readable answer field, and what
// assistive technology is told.
#include "test_support.h"
#include "windows/main/main_window.h"

#include <QAccessible>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace {

QWidget* focused()
{
    return QApplication::focusWidget();
}

// Types into whatever has the keyboard focus, as a person at the keyboard does, once a window is
// active (the answer dialog may still be on its way).
QWidget* waitForFocus()
{
    if (!QTest::qWaitFor([] { return focused() != nullptr; }, 2000))
        qFatal("nothing has the keyboard focus");
    return focused();
}
void typeIntoFocus(const QString& text)
{
    QTest::keyClicks(waitForFocus(), text);
}
void pressOnFocus(Qt::Key key)
{
    QTest::keyClick(waitForFocus(), key);
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answerFieldIsReadable();
    void keyboardOnlyDrill();
    void everyControlHasItsName();
    void verdictsReachAssistiveTechnology();
};

void TestDesktop::answerFieldIsReadable()
{
    QWidget parent;
    struct Seen
    {
        bool fieldHasFocus = false;
        bool fixedPitch = false;
        int width = 0;
        int hundredChars = 0;
        int screenCap = 0;
    } seen;
    const QString longest = QString(300, u'x');
    whenDialogOpens([&](QInputDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>();
        seen.fieldHasFocus = focused() == field;
        seen.fixedPitch = QFontInfo(field->font()).fixedPitch();
        seen.width = field->width();
        seen.hundredChars = QFontMetrics(field->font()).horizontalAdvance(QString(100, u'm'));
        seen.screenCap = dialog.screen()->availableGeometry().width() * 9 / 10;
        typeIntoFocus(longest);
        pressOnFocus(Qt::Key_Return); // Enter confirms
    });
    QCOMPARE(ui::askLineModal(&parent, u"Conjugue le verbe Aller"_s), longest);
    QVERIFY(seen.fieldHasFocus);
    QVERIFY(seen.fixedPitch);
    QVERIFY2(seen.width >= std::min(seen.hundredChars, seen.screenCap - 60),
        qPrintable(u"field %1 px, 100 characters %2 px"_s.arg(seen.width).arg(seen.hundredChars)));
    QVERIFY(seen.width <= seen.screenCap);

    whenDialogOpens([&](QInputDialog&) {
        typeIntoFocus(u"je vais"_s);
        pressOnFocus(Qt::Key_Escape); // Escape cancels
    });
    QCOMPARE(ui::askLineModal(&parent, u"Conjugue le verbe Aller"_s), QString());
}

// Tab walks the buttons in table order, Space or Enter opens the answer dialog, Enter confirms
// it, and Enter on the return button goes back to the main window: no mouse at all.
void TestDesktop::keyboardOnlyDrill()
{
    WindowRegistry registry;
    registry.show(WindowId::Form1);
    QWidget& main = registry.window(WindowId::Form1);
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCOMPARE(focused(), &buttonOf(main, u"Command1"));
    pressOnFocus(Qt::Key_Space); // "verbes au present"
    TenseWindow& present = tenseWindow(registry, WindowId::Form2);
    QVERIFY(QTest::qWaitForWindowActive(&present));
    QVERIFY(!main.isVisible());

    const TenseDescription& tense = present.tense();
    QCOMPARE(focused(), &buttonOf(present, tense.buttons[0].name));
    for (std::size_t i = 1; i < tense.buttons.size(); ++i) {
        pressOnFocus(Qt::Key_Tab);
        QCOMPARE(focused()->objectName(), tense.buttons[i].name.toString());
    }
    pressOnFocus(Qt::Key_Tab);
    QCOMPARE(focused()->objectName(), tense.buttons[0].name.toString()); // round again

    whenDialogOpens([&](QInputDialog&) {
        typeIntoFocus(QString(tense.exercises[0].expected));
        pressOnFocus(Qt::Key_Return);
    });
    pressOnFocus(Qt::Key_Space);
    QTRY_COMPARE(present.clientArea().shownLines().size(), std::size_t(1));

    whenDialogOpens([&](QInputDialog&) { pressOnFocus(Qt::Key_Escape); });
    present.activateWindow(); // a window manager gives the window back its focus
    QVERIFY(QTest::qWaitForWindowActive(&present));
    pressOnFocus(Qt::Key_Return); // Enter on a verb button opens the dialog too
    QTRY_COMPARE(present.clientArea().shownLines().size(), std::size_t(2));
    QCOMPARE(present.clientArea().shownLines()[0].text, u"C`est correct"_s);
    QCOMPARE(present.clientArea().shownLines()[1].text, u"C`est mal"_s);

    present.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&present));
    for (int i = 0; i < 13; ++i)
        pressOnFocus(Qt::Key_Tab);
    QCOMPARE(focused()->objectName(), u"Command14"_s);
    pressOnFocus(Qt::Key_Return); // "page accueil"
    QTRY_VERIFY(main.isVisible() && !present.isVisible());
}

void TestDesktop::everyControlHasItsName()
{
    WindowRegistry registry;
    for (std::size_t i = 0; i < kWindowCount; ++i) {
        QWidget& window = registry.window(WindowId(i));
        registry.show(WindowId(i));
        QAccessibleInterface* w = QAccessible::queryAccessibleInterface(&window);
        QVERIFY(w);
        QCOMPARE(w->text(QAccessible::Name), window.windowTitle());
        for (QPushButton* b : window.findChildren<QPushButton*>()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
            QCOMPARE(a->role(), QAccessible::Button);
            QCOMPARE(a->text(QAccessible::Name), b->text());
        }
        for (QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>())
            QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
                window.windowTitle());
    }
}

// What a screen reader reads: each verdict becomes the tense window's accessible description.
// (Qt sends the description-changed event itself; it reaches a handler only while an
// accessibility bus is active, which a test machine does not have.)
void TestDesktop::verdictsReachAssistiveTechnology()
{
    ScriptedAnswers answers;
    answers.lines = {u"je vais tu vas il va nous allons vous allez ils vont"_s, u"non"_s, u"non"_s};
    WindowRegistry registry(answers.asker());
    registry.show(WindowId::Form2);
    TenseWindow& present = tenseWindow(registry, WindowId::Form2);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&present);
    QVERIFY(iface->text(QAccessible::Description).isEmpty());
    click(present, u"Command1");
    QCOMPARE(iface->text(QAccessible::Description), u"C`est correct"_s);
    click(present, u"Command1");
    QCOMPARE(iface->text(QAccessible::Description), u"C`est mal"_s);
    // What is drawn is unchanged by it.
    QCOMPARE(present.clientArea().shownLines().size(), std::size_t(2));
    QCOMPARE(present.clientArea().shownLines()[1].text, u"C`est mal"_s);
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"

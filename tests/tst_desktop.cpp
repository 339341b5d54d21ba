// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// At home on the desktop: the whole drill from the keyboard, a readable answer dialog, and what
// assistive technology is told.
#include "pages/main/main_window.h"
#include "test_support.h"
#include "ui/accessibility.h"
#include "ui/font_description.h"

#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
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
    void parentGoesWhileDialogIsOpen();
    void keyboardOnlyDrill();
    void oneQuestionAtATime();
    void everyControlHasItsName();
    void verdictsReachAssistiveTechnology();
};

void TestDesktop::answerFieldIsReadable()
{
    QWidget parent;
    struct Seen
    {
        QStringList fontsNotFound;
        bool fieldHasFocus = false;
        bool fixedPitch = false;
        int width = 0;
        int hundredChars = 0;
        int screenCap = 0;
    } seen;
    const QString longest = QString(300, u'x');
    whenDialogOpens([&](QInputDialog& dialog) {
        // The prompt and the buttons are drawn in the family they ask for, not in a stand-in.
        QList<QWidget*> texts {dialog.findChild<QLabel*>()};
        for (auto* button : dialog.findChildren<QPushButton*>())
            texts.append(button);
        for (const QWidget* w : texts) {
            if (const QString drawn = QFontInfo(w->font()).family(); drawn != w->font().family())
                seen.fontsNotFound.append(u"%1: %2 asked, %3 drawn"_s.arg(
                    QString::fromLatin1(w->metaObject()->className()), w->font().family(), drawn));
        }
        auto* field = dialog.findChild<QLineEdit*>();
        seen.fieldHasFocus = focused() == field;
        seen.fixedPitch = QFontInfo(field->font()).fixedPitch();
        seen.width = field->width();
        seen.hundredChars = QFontMetrics(field->font()).horizontalAdvance(QString(100, u'm'));
        seen.screenCap = dialog.screen()->availableGeometry().width() * 9 / 10;
        typeIntoFocus(longest);
        pressOnFocus(Qt::Key_Return); // Enter confirms
    });
    ui::LineDialog asker;
    QCOMPARE(askNow(asker, &parent, u"Conjugue le verbe Aller"_s), longest);
#ifdef Q_OS_WIN
    // (On Linux the desktop names its font by an alias, "Sans Serif", that fontconfig resolves.)
    QVERIFY2(seen.fontsNotFound.isEmpty(), qPrintable(seen.fontsNotFound.join(u"; ")));
#endif
    QVERIFY(seen.fieldHasFocus);
    QVERIFY(seen.fixedPitch);
    QVERIFY2(seen.width >= std::min(seen.hundredChars, seen.screenCap - 60),
        qPrintable(u"field %1 px, 100 characters %2 px"_s.arg(seen.width).arg(seen.hundredChars)));
    QVERIFY(seen.width <= seen.screenCap);

    // The same dialog comes back for the next question with nothing of the last answer: an
    // empty field, nothing to undo, the focus in the field again.
    struct Again
    {
        QString text = u"?"_s;
        bool undo = true;
        bool fieldHasFocus = false;
        QString label;
    } again;
    whenDialogOpens([&](QInputDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>();
        again = {field->text(), field->isUndoAvailable(), focused() == field, dialog.labelText()};
        typeIntoFocus(u"je vais"_s);
        pressOnFocus(Qt::Key_Escape); // Escape cancels
    });
    QCOMPARE(askNow(asker, &parent, u"Conjugue le verbe Avoir"_s), QString());
    QCOMPARE(again.text, QString());
    QVERIFY(!again.undo);
    QVERIFY(again.fieldHasFocus);
    QCOMPARE(again.label, u"Conjugue le verbe Avoir"_s);
}

// The window the dialog opens over is destroyed while the dialog is open, half an answer typed:
// the dialog goes with it, the question goes unanswered, and the next question gets a new
// dialog over its own window.
void TestDesktop::parentGoesWhileDialogIsOpen()
{
    ui::LineDialog asker;
    auto doomed = std::make_unique<QWidget>();
    doomed->show();
    QPointer<QInputDialog> opened;
    whenDialogOpens([&](QInputDialog& dialog) {
        opened = &dialog;
        typeIntoFocus(u"je vais tu"_s);
        doomed.reset();
    });
    QCOMPARE(askNow(asker, doomed.get(), u"Conjugue le verbe Aller"_s), u"(no answer)"_s);
    QVERIFY(!doomed);
    QVERIFY(opened.isNull()); // gone with its window
    QVERIFY(!QApplication::activeModalWidget());

    QWidget next;
    next.show();
    QPointer<QWidget> nextParent;
    whenDialogOpens([&](QInputDialog& dialog) {
        nextParent = dialog.parentWidget();
        typeIntoFocus(u"je vais"_s);
        pressOnFocus(Qt::Key_Return);
    });
    QCOMPARE(askNow(asker, &next, u"Conjugue le verbe Aller"_s), u"je vais"_s);
    QCOMPARE(nextParent.data(), &next);
}

// Tab walks the buttons in table order, Space or Enter opens the answer dialog, Enter confirms
// it, and Enter on the return button goes back to the main window: no mouse at all.
void TestDesktop::keyboardOnlyDrill()
{
    Program program;
    WindowRegistry& registry = program.registry();
    registry.show(WindowId::Main);
    QWidget& main = registry.window(WindowId::Main);
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCOMPARE(focused(), &buttonOf(main, u"Command1"));
    pressOnFocus(Qt::Key_Space); // "verbes au present"
    TenseWindow& present = tenseWindow(registry, WindowId::Present);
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

// While the answer dialog is open its verb button can still be reached: by a click made for the
// learner (a screen reader's action), or by key events a screen reader's bridge hands back late,
// straight to the button. However it is pressed, and however often, the open question is the only
// one: nothing more is asked, and its own answer prints exactly one verdict.
void TestDesktop::oneQuestionAtATime()
{
    Program program;
    WindowRegistry& registry = program.registry();
    registry.show(WindowId::Present);
    TenseWindow& present = tenseWindow(registry, WindowId::Present);
    QVERIFY(QTest::qWaitForWindowActive(&present));
    QPushButton& aller = buttonOf(present, u"Command1");
    const Exercise& exercise = present.tense().exercises[0];

    QPointer<QInputDialog> opened;
    QStringList seen;
    whenDialogOpens([&](QInputDialog& dialog) {
        opened = &dialog;
        aller.click();
        aller.animateClick();
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QCoreApplication::postEvent(
                    &aller, new QKeyEvent(type, key, Qt::NoModifier, u" "_s));
            }
        }
        QTest::qWait(300); // the posted keys and the animated click's timer have all run
        seen << u"%1 modal, %2 lines"_s
                    .arg(QApplication::activeModalWidget() == &dialog ? u"dialog"_s : u"other"_s)
                    .arg(present.clientArea().shownLines().size());
        QTest::keyClicks(dialog.findChild<QLineEdit*>(), QString(exercise.expected));
        dialog.accept();
    });
    QTest::keyClick(&aller, Qt::Key_Return);
    QTRY_VERIFY(opened && !opened->isVisible());
    QTest::qWait(300);
    QCOMPARE(seen, QStringList {u"dialog modal, 0 lines"_s});
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(present.clientArea().shownLines().size(), std::size_t(1));
    QCOMPARE(present.clientArea().shownLines()[0].text, u"C`est correct"_s);
}

void TestDesktop::everyControlHasItsName()
{
    Program program;
    WindowRegistry& registry = program.registry();
    for (std::size_t i = 0; i < kWindowCount; ++i) {
        QWidget& window = registry.window(WindowId(i));
        registry.show(WindowId(i));
        QAccessibleInterface* w = QAccessible::queryAccessibleInterface(&window);
        QVERIFY(w);
        QCOMPARE(w->role(), QAccessible::Window); // a frame, whose title "read title" says
        QCOMPARE(w->text(QAccessible::Name), window.windowTitle());
        for (QPushButton* b : window.findChildren<QPushButton*>()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
            QCOMPARE(a->role(), QAccessible::Button);
            // "verbes a l`imparfait" is said with an apostrophe, and still drawn as it is.
            QCOMPARE(a->text(QAccessible::Name), ui::spokenForm(b->text()));
            QVERIFY(!a->text(QAccessible::Name).contains(u'`'));
        }
        for (QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>())
            QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
                window.windowTitle());
    }
}

// What a screen reader is told of the verdicts: each one announced as it is printed, repeats and
// lines below the window's edge included; the last one still on the page kept as the window's
// status, until the page forgets its lines. All spoken with an apostrophe; painted as they are.
// (The AT-SPI test in tests/a11y checks that the announcements reach the real bus.)
void TestDesktop::verdictsReachAssistiveTechnology()
{
    ScriptedAnswers answers;
    answers.lines = {u"je vais tu vas il va nous allons vous allez ils vont"_s, u"non"_s, u"non"_s};
    Program program(answers.asker());
    WindowRegistry& registry = program.registry();
    registry.show(WindowId::Present);
    TenseWindow& present = tenseWindow(registry, WindowId::Present);
    QAccessibleInterface* announcer = nullptr;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&present);
    std::function<void(QAccessibleInterface*)> find = [&](QAccessibleInterface* a) {
        for (int i = 0; i < a->childCount(); ++i) {
            if (a->child(i)->role() == QAccessible::Notification)
                announcer = a->child(i);
            find(a->child(i));
        }
    };
    find(window);
    QVERIFY2(announcer, "no notification object to announce verdicts");
    QCOMPARE(exposedLines(present), QStringList());
    QVERIFY(announcer->state().invisible);

    struct Step
    {
        QString spoken;
        QString painted;
    };
    QStringList spoken;
    for (const Step& step : {Step {u"C'est correct"_s, u"C`est correct"_s},
             Step {u"C'est mal"_s, u"C`est mal"_s}, Step {u"C'est mal"_s, u"C`est mal"_s}}) {
        click(present, u"Command1");
        // How it is spoken (shown anew, or an announcement event) needs a screen reader on the
        // bus: the e2e_screen_reader test checks that.
        QCOMPARE(announcer->text(QAccessible::Name), step.spoken);
        spoken.append(step.spoken);
        QCOMPARE(exposedLines(present), spoken); // every line on the page, top to bottom
        QCOMPARE(present.clientArea().shownLines().back().text, step.painted);
    }

    // Far below the bottom edge a verdict cannot be seen but is still announced; the text holds
    // the lines on the page, no more.
    for (int i = 0; i < 40; ++i)
        click(present, u"Command1");
    const std::size_t onPage = present.clientArea().shownLines().size();
    QVERIFY(onPage < 43);
    QCOMPARE(announcer->text(QAccessible::Name), u"C'est mal"_s);
    const QStringList exposed = exposedLines(present);
    QCOMPARE(std::size_t(exposed.size()), onPage);
    QCOMPARE(exposed.mid(0, 3), spoken);
    QCOMPARE(exposed.last(), u"C'est mal"_s);

    // Back to the main window and in again: a blank page, and nothing left to be heard.
    click(present, u"Command14");
    click(registry.window(WindowId::Main), u"Command1");
    QVERIFY(present.isVisible());
    QVERIFY(present.clientArea().shownLines().empty());
    QCOMPARE(exposedLines(present), QStringList());
    QVERIFY(announcer->state().invisible);
}

CONJUGAISON_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"

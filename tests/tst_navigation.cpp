// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The window registry and the moves between windows: lazy single instances, hide before show,
// and print positions that survive a hide and belong to one window each.
#include "pages/main/main_window.h"
#include "test_support.h"

#include <QAction>
#include <QEvent>

class VisibilityLog : public QObject
{
public:
    QStringList events;

    void watch(QWidget& w) { w.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            events << watched->objectName() + QStringLiteral(" shown");
        else if (event->type() == QEvent::Hide)
            events << watched->objectName() + QStringLiteral(" hidden");
        return false;
    }
};

class TestNavigation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startupCreatesOnlyTheMainWindow();
    void windowsAreCreatedOnceOnFirstReference();
    void tenseButtonHidesMainThenShowsTense();
    void returnButtonHidesTenseThenShowsMain();
    void reopenedWindowIsTheSameWithItsPrintPosition();
    void printPositionsAreKeptPerWindow();
    void menuEntriesOpenOneHelpAndOneAbout();
    void tenseButtonLeavesHelpAndAboutVisible();

private:
    static int createdCount(const WindowRegistry& registry);
    static MainWindow& shownMain(WindowRegistry& registry);
    static QStringList changesWhenClicked(QWidget& from, QStringView button, QWidget& to);
};

int TestNavigation::createdCount(const WindowRegistry& registry)
{
    int n = 0;
    for (std::size_t i = 0; i < kWindowCount; ++i)
        n += registry.existing(WindowId(i)) != nullptr;
    return n;
}

MainWindow& TestNavigation::shownMain(WindowRegistry& registry)
{
    registry.show(WindowId::Main);
    return static_cast<MainWindow&>(registry.window(WindowId::Main));
}

// The windows hidden and shown, in order, among FROM and TO, when BUTTON on FROM is clicked.
QStringList TestNavigation::changesWhenClicked(QWidget& from, QStringView button, QWidget& to)
{
    VisibilityLog log;
    log.watch(from);
    log.watch(to);
    click(from, button);
    return log.events;
}

void TestNavigation::startupCreatesOnlyTheMainWindow()
{
    Program program;
    WindowRegistry& registry = program.registry();
    MainWindow& main = shownMain(registry);
    QCOMPARE(createdCount(registry), 1);
    QCOMPARE(registry.existing(WindowId::Main), &main);
    QVERIFY(main.isVisible());
    QCOMPARE(main.windowTitle(), QStringLiteral("la conjugaison"));
}

void TestNavigation::windowsAreCreatedOnceOnFirstReference()
{
    Program program;
    WindowRegistry& registry = program.registry();
    QVERIFY(!registry.existing(WindowId::Present));
    QWidget* first = &registry.window(WindowId::Present);
    QVERIFY(!first->isVisible()); // created hidden
    QCOMPARE(&registry.window(WindowId::Present), first);
    registry.show(WindowId::Present);
    registry.hide(WindowId::Present);
    registry.show(WindowId::Present);
    QCOMPARE(registry.existing(WindowId::Present), first);
    QCOMPARE(createdCount(registry), 1);
}

void TestNavigation::tenseButtonHidesMainThenShowsTense()
{
    Program program;
    WindowRegistry& registry = program.registry();
    MainWindow& main = shownMain(registry);
    QWidget& present = registry.window(WindowId::Present);
    QCOMPARE(changesWhenClicked(main, u"Command1", present),
        QStringList({QStringLiteral("Form1 hidden"), QStringLiteral("Form2 shown")}));
    QVERIFY(!main.isVisible() && present.isVisible());
}

void TestNavigation::returnButtonHidesTenseThenShowsMain()
{
    Program program;
    WindowRegistry& registry = program.registry();
    MainWindow& main = shownMain(registry);
    click(main, u"Command1");
    QWidget& present = registry.window(WindowId::Present);
    QCOMPARE(changesWhenClicked(present, u"Command14", main),
        QStringList({QStringLiteral("Form2 hidden"), QStringLiteral("Form1 shown")}));
    QVERIFY(main.isVisible() && !present.isVisible());
}

void TestNavigation::reopenedWindowIsTheSameWithItsPrintPosition()
{
    ScriptedAnswers answers;
    Program program(answers.asker());
    WindowRegistry& registry = program.registry();
    MainWindow& main = shownMain(registry);
    click(main, u"Command1");
    TenseWindow& present = tenseWindow(registry, WindowId::Present);
    const qint64 h = present.clientArea().lineHeightTwips();
    QVERIFY(h > 0);
    QCOMPARE(present.clientArea().printPosition(), (ui::TwipsPoint {0, 0}));
    click(present, u"Command1");
    click(present, u"Command3");
    QCOMPARE(present.clientArea().printPosition(), (ui::TwipsPoint {0, 2 * h}));
    QCOMPARE(present.clientArea().shownLines().size(), std::size_t(2));

    click(present, u"Command14");
    QVERIFY(present.clientArea().shownLines().empty()); // the old lines are gone with the hide
    click(main, u"Command1");
    QCOMPARE(&tenseWindow(registry, WindowId::Present), &present);
    QVERIFY(present.isVisible() && present.clientArea().shownLines().empty());
    click(present, u"Command5");
    QCOMPARE(present.clientArea().shownLines().back().at, (ui::TwipsPoint {0, 2 * h}));
    QCOMPARE(present.clientArea().printPosition(), (ui::TwipsPoint {0, 3 * h}));
}

void TestNavigation::printPositionsAreKeptPerWindow()
{
    ScriptedAnswers answers;
    Program program(answers.asker());
    WindowRegistry& registry = program.registry();
    registry.show(WindowId::Present);
    TenseWindow& present = tenseWindow(registry, WindowId::Present);
    click(present, u"Command1");
    click(present, u"Command1");
    returnToMain(present);
    openTenseWindow(registry, WindowId::PasseCompose);
    TenseWindow& compose = tenseWindow(registry, WindowId::PasseCompose);
    QCOMPARE(compose.clientArea().printPosition(), (ui::TwipsPoint {0, 0}));
    click(compose, u"Command1");
    QCOMPARE(compose.clientArea().printPosition().y, compose.clientArea().lineHeightTwips());
    QCOMPARE(present.clientArea().printPosition().y, 2 * present.clientArea().lineHeightTwips());
    QVERIFY(!present.isVisible() && compose.isVisible()
        && !registry.window(WindowId::Main).isVisible());
}

void TestNavigation::menuEntriesOpenOneHelpAndOneAbout()
{
    Program program;
    WindowRegistry& registry = program.registry();
    MainWindow& main = shownMain(registry);
    QCOMPARE(main.helpEntry()->text(), QStringLiteral("Помощь"));
    QCOMPARE(main.aboutEntry()->text(), QStringLiteral("О программе"));
    main.helpEntry()->trigger();
    QWidget* help = registry.existing(WindowId::Help);
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("помощь"));
    main.helpEntry()->trigger();
    QCOMPARE(registry.existing(WindowId::Help), help);
    QVERIFY(!registry.existing(WindowId::About));

    main.aboutEntry()->trigger();
    main.aboutEntry()->trigger();
    QWidget* about = registry.existing(WindowId::About);
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("О программе"));
    QVERIFY(main.isVisible());
    int visibleTopLevels = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        visibleTopLevels += w->isVisible();
    QCOMPARE(visibleTopLevels, 3);
}

void TestNavigation::tenseButtonLeavesHelpAndAboutVisible()
{
    Program program;
    WindowRegistry& registry = program.registry();
    MainWindow& main = shownMain(registry);
    main.helpEntry()->trigger();
    main.aboutEntry()->trigger();
    click(main, u"Command2");
    QVERIFY(!main.isVisible());
    QVERIFY(registry.window(WindowId::PasseCompose).isVisible());
    QVERIFY(registry.window(WindowId::Help).isVisible());
    QVERIFY(registry.window(WindowId::About).isVisible());
}

CONJUGAISON_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"

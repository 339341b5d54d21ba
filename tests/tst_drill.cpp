// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// runExercise end to end: through the real modal dialog for a few answers, and through the seam
// for every exercise of every tense window.
#include "drill/tenses/tenses.h"
#include "drill/verdict.h"
#include "test_support.h"
#include "ui/twips.h"

Q_DECLARE_METATYPE(const TenseDescription*)

using namespace Qt::Literals::StringLiterals;

class TestDrill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void realDialog_data();
    void realDialog();
    void everyAnswerEarnsCorrectOnItsButton_data();
    void everyAnswerEarnsCorrectOnItsButton();
    void verdictsStackOneLineApart();

private:
    static void addExerciseRows();
};

void TestDrill::realDialog_data()
{
    QTest::addColumn<int>("tense");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("verdict");
    const QString aller = u"je vais tu vas il va nous allons vous allez ils vont"_s;
    QTest::addRow("aller exact") << 0 << u"Command1"_s << aller << true << u"C`est correct"_s;
    QTest::addRow("aller capital J")
        << 0 << u"Command1"_s << u"J"_s + aller.mid(1) << true << u"C`est mal"_s;
    QTest::addRow("aller cancel") << 0 << u"Command1"_s << aller << false << u"C`est mal"_s;
    QTest::addRow("empty line") << 0 << u"Command13"_s << QString() << true << u"C`est mal"_s;
    QTest::addRow("avoir apostrophe")
        << 0 << u"Command12"_s << u"j'ai tu as il a nous avons vous avez ils ont"_s << true
        << u"C`est mal"_s;
    QTest::addRow("se souvenir, longest of its window")
        << 0 << u"Command2"_s
        << u"je me souviens tu te souviens il se souvient nous nous souvenons vous vous souvenez ils se souviennent"_s
        << true << u"C`est correct"_s;
    const QString souvenir
        = u"je me suis souvenu(e) tu t`es souvenu(e) il s`est souvenu elle s`est souvenue nous nous sommes souvenus(es) vous vous etes souvenus(es) ils se sont souvenus elles se sont souvenues "_s;
    QTest::addRow("181 characters typed in full")
        << 1 << u"Command6"_s << souvenir << true << u"C`est correct"_s;
    QTest::addRow("final space left out")
        << 1 << u"Command6"_s << souvenir.chopped(1) << true << u"C`est mal"_s;
    QTest::addRow("prompt without a verb")
        << 1 << u"Command1"_s
        << u"je suis alle(e) tu es alle(e) il est alle elle est allee nous sommes alles(es) vous etes alles(es) ils sont alles elles sont allees "_s
        << true << u"C`est correct"_s;
    QTest::addRow("plus-que-parfait double space")
        << 5 << u"Command9"_s
        << u"j`avais lu tu avais lu  il avait lu nous avions lu vous aviez lu ils avaient lu"_s
        << true << u"C`est correct"_s;
}

void TestDrill::realDialog()
{
    QFETCH(int, tense);
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(QString, verdict);
    const TenseDescription& description = *allTenses()[std::size_t(tense)];

    Program program; // the real dialog

    WindowRegistry& registry = program.registry();
    registry.show(description.id);
    TenseWindow& window = tenseWindow(registry, description.id);
    auto seen = std::make_shared<SeenDialog>();
    answerRealDialog(typed, ok, seen);
    click(window, button);
    QVERIFY(waitForAnswer());

    QVERIFY2(seen->found, "the answer dialog did not open");
    QCOMPARE(seen->title, u"Conjugaison"_s);
    QVERIFY(!seen->helpButton);
    QCOMPARE(seen->modality, Qt::ApplicationModal);
    QVERIFY(seen->maxLength >= 181);
    const auto& exercise = *std::find_if(description.exercises.begin(), description.exercises.end(),
        [&](const Exercise& e) { return e.button == button; });
    QCOMPARE(seen->label, QString(exercise.prompt));
    QCOMPARE(window.clientArea().shownLines().size(), std::size_t(1));
    QCOMPARE(window.clientArea().shownLines().front().text, verdict);
    QCOMPARE(window.clientArea().shownLines().front().at, (ui::TwipsPoint {0, 0}));
}

void TestDrill::addExerciseRows()
{
    QTest::addColumn<const TenseDescription*>("tense");
    QTest::addColumn<int>("row");
    for (const TenseDescription* tense : allTenses()) {
        for (std::size_t i = 0; i < tense->exercises.size(); ++i) {
            QTest::addRow("%s %s", qPrintable(tense->window.name.toString()),
                qPrintable(tense->exercises[i].button.toString()))
                << tense << int(i);
        }
    }
}

void TestDrill::everyAnswerEarnsCorrectOnItsButton_data()
{
    addExerciseRows();
}

// Each expected answer typed exactly earns "C`est correct"; the mistakes a learner really makes
// (an extra space at the end, a doubled space collapsed, a dropped final space, the apostrophe
// key, the answer of the neighbouring button) each earn "C`est mal".
void TestDrill::everyAnswerEarnsCorrectOnItsButton()
{
    QFETCH(const TenseDescription*, tense);
    QFETCH(int, row);
    const Exercise& exercise = tense->exercises[std::size_t(row)];
    const Exercise& neighbour = tense->exercises[std::size_t(row + 1) % tense->exercises.size()];
    const QString expected = exercise.expected;

    QStringList wrong {expected + u' ', QString(neighbour.expected), QString()};
    if (expected.contains(u"  "_s))
        wrong << QString(expected).replace(u"  "_s, u" "_s);
    if (expected.endsWith(u' '))
        wrong << expected.chopped(1);
    if (expected.contains(u'`'))
        wrong << QString(expected).replace(u'`', u'\'');

    ScriptedAnswers answers;
    answers.lines.push_back(expected);
    for (const QString& line : wrong)
        answers.lines.push_back(line);
    Program program(answers.asker());
    WindowRegistry& registry = program.registry();
    registry.show(tense->id);
    TenseWindow& window = tenseWindow(registry, tense->id);
    for (qsizetype i = 0; i <= wrong.size(); ++i)
        click(window, exercise.button);

    QCOMPARE(answers.prompts.size(), wrong.size() + 1);
    QCOMPARE(answers.prompts.front(), QString(exercise.prompt));
    const auto& lines = window.clientArea().shownLines();
    QCOMPARE(lines.size(), std::size_t(wrong.size() + 1));
    QCOMPARE(lines.front().text, u"C`est correct"_s);
    for (std::size_t i = 1; i < lines.size(); ++i)
        QVERIFY2(lines[i].text == u"C`est mal"_s,
            qPrintable(u"accepted: \""_s + wrong[qsizetype(i - 1)] + u'"'));
}

void TestDrill::verdictsStackOneLineApart()
{
    ScriptedAnswers answers;
    answers.lines = {u"je vais tu vas il va nous allons vous allez ils vont"_s, QString(), u"x"_s};
    Program program(answers.asker());
    WindowRegistry& registry = program.registry();
    registry.show(WindowId::Present);
    TenseWindow& window = tenseWindow(registry, WindowId::Present);
    for (int i = 0; i < 3; ++i)
        click(window, u"Command1");
    const auto& surface = window.clientArea();
    const qint64 h = surface.lineHeightTwips();
    QCOMPARE(surface.shownLines().size(), std::size_t(3));
    for (std::size_t i = 0; i < 3; ++i)
        QCOMPARE(surface.shownLines()[i].at, (ui::TwipsPoint {0, qint64(i) * h}));

    // Past the bottom edge nothing more is drawn or kept, and nothing comes back to the top.
    const qint64 rows = ui::pixelsToTwips(surface.height()) / h + 5;
    for (qint64 i = 0; i < rows; ++i)
        click(window, u"Command1");
    QCOMPARE(surface.printPosition().y, (rows + 3) * h);
    QVERIFY(qint64(surface.shownLines().size()) <= ui::pixelsToTwips(surface.height()) / h + 1);
    QVERIFY(surface.shownLines().back().at.y < ui::pixelsToTwips(surface.height()));
}

CONJUGAISON_TEST_MAIN(TestDrill)
#include "tst_drill.moc"

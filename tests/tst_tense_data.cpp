// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The six tense windows' tables hold together: counts, captions, the shape of every answer, and the
// lengths that a slip of the keyboard in the tables would change.
#include "drill/tenses/tenses.h"

#include <QList>
#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

class TestTenseData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windows_data();
    void windows();
    void answersAreWellFormed();
    void answerLengths();
    void plusQueParfaitDoubleSpace();
};

void TestTenseData::windows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("exercises");
    QTest::addColumn<QString>("returnButton");
    QTest::addColumn<int>("returnPlace"); // in tab order
    QTest::addRow("present") << 0 << u"present"_s << 13 << u"Command14"_s << 13;
    QTest::addRow("passe compose") << 1 << u"passe compase"_s << 7 << u"Command8"_s << 7;
    QTest::addRow("passe simple") << 2 << u"passe simple"_s << 11 << u"Command12"_s << 11;
    QTest::addRow("futur simple") << 3 << u"futur simple"_s << 12 << u"Command13"_s << 12;
    QTest::addRow("imparfait") << 4 << u"imparfait"_s << 10 << u"Command11"_s << 10;
    QTest::addRow("plus-que-parfait") << 5 << u"plus-que-parfait"_s << 9 << u"Command7"_s << 6;
}

void TestTenseData::windows()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(int, exercises);
    QFETCH(QString, returnButton);
    QFETCH(int, returnPlace);
    const TenseDescription& t = *allTenses()[std::size_t(index)];
    QCOMPARE(t.id, WindowId(int(WindowId::Present) + index));
    QCOMPARE(&tenseFor(t.id), &t);
    QCOMPARE(t.window.name.toString(), u"Form%1"_s.arg(index + 2));
    QCOMPARE(t.window.caption.toString(), caption);
    QCOMPARE(int(t.exercises.size()), exercises);
    QCOMPARE(int(t.buttons.size()), exercises + 1);
    QCOMPARE(t.returnButton.toString(), returnButton);
    QCOMPARE(t.window.font->face.toString(), u"Script MT Bold"_s);
    QCOMPARE(t.window.font->points, 20.25);
    QCOMPARE(*t.window.textColour, 0x00C00000u);

    for (std::size_t place = 0; place < t.buttons.size(); ++place) {
        const ui::ButtonDescription& b = t.buttons[place];
        const bool isReturn = b.name == t.returnButton;
        const bool hasExercise = std::any_of(t.exercises.begin(), t.exercises.end(),
            [&](const Exercise& e) { return e.button == b.name; });
        QVERIFY2(isReturn != hasExercise, qPrintable(b.name.toString()));
        if (isReturn) {
            QCOMPARE(b.caption.toString(), u"page accueil"_s);
            QCOMPARE(int(place), returnPlace);
            QCOMPARE(b.look, ui::ButtonLook::Graphical);
            QCOMPARE(b.background, std::optional<ui::ColourValue>(0x000040C0u));
        } else {
            QVERIFY(!b.background);
        }
    }
}

// 62 exercises; every answer uses lower-case letters, spaces, parentheses and "`" only, starts
// with a letter, and ends with a letter, or with one space on the two rows that keep one.
void TestTenseData::answersAreWellFormed()
{
    int total = 0;
    for (const TenseDescription* t : allTenses()) {
        for (const Exercise& e : t->exercises) {
            ++total;
            const QString answer = e.expected;
            const QString where = t->window.name.toString() + u' ' + e.button.toString();
            for (QChar c : answer)
                QVERIFY2(
                    (c >= u'a' && c <= u'z') || c == u' ' || c == u'(' || c == u')' || c == u'`',
                    qPrintable(where + u": "_s + c));
            QVERIFY2(answer.size() >= 44 && answer.size() <= 181, qPrintable(where));
            QVERIFY2(answer.front().isLetter(), qPrintable(where));
            const bool keepsFinalSpace = t->id == WindowId::PasseCompose
                && (e.button == u"Command1" || e.button == u"Command6");
            QVERIFY2(answer.endsWith(u' ') == keepsFinalSpace, qPrintable(where));
            if (keepsFinalSpace)
                QVERIFY2(!answer.endsWith(u"  "_s), qPrintable(where));
            QVERIFY2(
                answer.contains(u"  "_s) == (t->id == WindowId::PlusQueParfait), qPrintable(where));
        }
    }
    QCOMPARE(total, 62);
}

void TestTenseData::answerLengths()
{
    auto lengths = [](const TenseDescription& t) {
        QList<qsizetype> result;
        for (const Exercise& e : t.exercises)
            result << e.expected.size();
        return result;
    };
    const auto& compose = passeComposeTense();
    QCOMPARE(compose.exercises[0].expected.size(), 132);
    QCOMPARE(compose.exercises[5].expected.size(), 181);
    QCOMPARE(compose.exercises[0].prompt, "Conjugue le verbe"_L1);
    QCOMPARE(
        lengths(imparfaitTense()), (QList<qsizetype> {66, 67, 67, 73, 85, 73, 73, 73, 60, 60}));
    QCOMPARE(
        lengths(plusQueParfaitTense()), (QList<qsizetype> {79, 85, 91, 94, 79, 97, 85, 79, 91}));
    QCOMPARE(lengths(presentTense())[1], 102);
    // The longest answer of the program is the passé composé of "se souvenir".
    qsizetype longest = 0;
    for (const TenseDescription* t : allTenses())
        for (qsizetype n : lengths(*t))
            longest = std::max(longest, n);
    QCOMPARE(longest, 181);
}

// In every plus-que-parfait answer exactly one double space stands between the "tu" form and
// "il"; the aller row builds on etre.
void TestTenseData::plusQueParfaitDoubleSpace()
{
    for (const Exercise& e : plusQueParfaitTense().exercises) {
        const QString answer = e.expected;
        QCOMPARE(answer.count(u"  "_s), 1);
        const qsizetype at = answer.indexOf(u"  "_s);
        QVERIFY(answer.mid(at).startsWith(u"  il "_s));
        QVERIFY(answer.left(at).contains(u" tu "_s));
        QVERIFY(answer.startsWith(e.button == u"Command4" ? u"j`etais alle "_s : u"j`avais "_s));
    }
}

QTEST_APPLESS_MAIN(TestTenseData)
#include "tst_tense_data.moc"

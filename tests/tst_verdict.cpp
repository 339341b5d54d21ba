// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The exact comparison: one expected answer against lines a learner might type.
#include "drill/verdict.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestVerdict : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void judgeIsExact_data();
    void judgeIsExact();
    void verdictTexts();
};

static constexpr QLatin1StringView kAller
    = "je vais tu vas il va nous allons vous allez ils vont"_L1;

void TestVerdict::judgeIsExact_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("correct");
    const QString exact = kAller;
    QTest::addRow("exact") << exact << true;
    QTest::addRow("capital J") << u"Je vais tu vas il va nous allons vous allez ils vont"_s
                               << false;
    QTest::addRow("all capitals") << exact.toUpper() << false;
    QTest::addRow("leading space") << u" "_s + exact << false;
    QTest::addRow("trailing space") << exact + u" "_s << false;
    QTest::addRow("doubled space")
        << u"je vais  tu vas il va nous allons vous allez ils vont"_s << false;
    QTest::addRow("tab for space")
        << u"je vais\ttu vas il va nous allons vous allez ils vont"_s << false;
    QTest::addRow("no-break space")
        << u"je vais\u00a0tu vas il va nous allons vous allez ils vont"_s << false;
    QTest::addRow("accent") << u"je vais tu vas il va nous allons vous allez ils vônt"_s << false;
    QTest::addRow("one letter short") << exact.chopped(1) << false;
    QTest::addRow("empty") << QString() << false;
    QTest::addRow("other verb") << u"je suis tu es il est nous sommes vous etes ils sont"_s
                                << false;
}

void TestVerdict::judgeIsExact()
{
    QFETCH(QString, typed);
    QFETCH(bool, correct);
    QCOMPARE(judge(typed, kAller) == Verdict::Correct, correct);
}

void TestVerdict::verdictTexts()
{
    QCOMPARE(verdictText(Verdict::Correct), "C`est correct"_L1);
    QCOMPARE(verdictText(Verdict::Wrong), "C`est mal"_L1);
    // The grave accent is the character itself, not an apostrophe that looks like it.
    QCOMPARE(judge(u"j'ai"_s, "j`ai"_L1), Verdict::Wrong);
    QCOMPARE(judge(u"j`ai"_s, "j`ai"_L1), Verdict::Correct);
}

QTEST_APPLESS_MAIN(TestVerdict)
#include "tst_verdict.moc"

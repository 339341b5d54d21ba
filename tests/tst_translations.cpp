// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// On a Russian desktop (this test runs with LC_ALL=ru_RU.UTF-8) the toolkit's own texts are
// Russian: the answer dialog's Cancel reads "Отмена" (Qt's Russian keeps "OK"). Everything the
// program itself writes stays exactly as it is.
#include "test_support.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>

using namespace Qt::Literals::StringLiterals;

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dialogButtonsFollowTheDesktop();
};

void TestTranslations::dialogButtonsFollowTheDesktop()
{
    QCOMPARE(QLocale().language(), QLocale::Russian);
    QVERIFY2(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_ru.qm"_s)
            || QFile::exists(u":/i18n/qtbase_ru.qm"_s),
        "no Russian translation of Qt: install qt6-translations-l10n");

    struct Seen
    {
        QString ok;
        QString cancel;
        QString title;
        QString prompt;
    } seen;
    whenDialogOpens([&](QInputDialog& dialog) {
        const auto* buttons = dialog.findChild<QDialogButtonBox*>();
        if (buttons) {
            seen.ok = buttons->button(QDialogButtonBox::Ok)->text();
            seen.cancel = buttons->button(QDialogButtonBox::Cancel)->text();
        }
        seen.title = dialog.windowTitle();
        seen.prompt = dialog.labelText();
        dialog.reject();
    });
    Program program; // the real dialog
    WindowRegistry& registry = program.registry();
    registry.show(WindowId::Present);
    TenseWindow& window = tenseWindow(registry, WindowId::Present);
    click(window, u"Command1");
    QVERIFY(waitForAnswer());
    QCOMPARE(seen.cancel.remove(u'&'), u"Отмена"_s);
    QCOMPARE(seen.ok.remove(u'&'), u"OK"_s);
    QCOMPARE(seen.title, u"Conjugaison"_s);
    QCOMPARE(seen.prompt, u"Conjugue le verbe Aller"_s);
    QCOMPARE(window.clientArea().shownLines().front().text, u"C`est mal"_s);
    QCOMPARE(window.windowTitle(), u"present"_s);
    QCOMPARE(buttonOf(window, u"Command14").text(), u"page accueil"_s);
}

CONJUGAISON_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

namespace {

QString translationsFolder()
{
#ifdef CONJUGAISON_EMBEDDED_TRANSLATIONS
    // A static Qt's translations folder is a path on the machine that built it: the Windows
    // program carries the translations it offers.
    return QStringLiteral(":/i18n");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace

QTranslator* installToolkitTranslations(QCoreApplication& app, const QLocale& locale)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(
            locale, QStringLiteral("qtbase"), QStringLiteral("_"), translationsFolder())) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace ui

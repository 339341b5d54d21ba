// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/adaptations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui::platform {

// The toolkit's own texts (the answer dialog's Cancel, a text box's context menu) in the
// desktop's language; the program's own texts are fixed and never translated. A static Qt's
// translations folder is a path on the machine that built it: the Windows and browser programs
// carry the translations they offer (packaging/embedded.cmake).
void installToolkitTranslations(QCoreApplication& app)
{
#ifdef CONJUGAISON_EMBEDDED_TRANSLATIONS
    const QString folder = QStringLiteral(":/i18n");
#else
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator; // none for that language (English needs none)
}

} // namespace ui::platform

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The toolkit's own texts in the desktop's language: the answer dialog's Cancel, a text box's
// context menu. The program's own texts are fixed and never translated.
#pragma once

#include <QLocale>

class QCoreApplication;
class QTranslator;

namespace ui {

// Loads Qt's translation for `locale` and installs it in `app`, which owns it. Returns it, or null
// when Qt has none for that language (English needs none).
QTranslator* installToolkitTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

} // namespace ui

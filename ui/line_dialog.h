// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The modal answer dialog: a prompt, one entry line, OK and Cancel.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ui {

// The program's name as its dialogs show it in their title bar.
inline constexpr QStringView kApplicationTitle = u"Conjugaison";

// Asks for one line and returns it: the field's whole text on OK, an empty text on Cancel or when
// the dialog is closed. This is the one seam through which tests may answer in place of a person.
using LineAsker = std::function<QString(QWidget* parent, const QString& prompt)>;

// The real dialog: application-modal, titled with the application title, no help button, no
// position of its own. Its field shows at least 100 characters in a fixed-pitch face (never wider
// than 90% of the screen), so that doubled and trailing spaces can be counted.
QString askLineModal(QWidget* parent, const QString& prompt);

} // namespace ui

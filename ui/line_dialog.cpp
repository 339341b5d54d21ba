// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/line_dialog.h"

#include "ui/font_description.h"

#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>

namespace ui {

namespace {

// Longer than any answer (181 characters) and than anything worth typing, yet a pasted
// megabyte stays a cheap line.
constexpr int kMaxLineLength = 32767;
constexpr int kVisibleCharacters = 100;

void fitField(QInputDialog& dialog, QLineEdit& field)
{
    field.setFont(fixedPitchFont());
    field.setMaxLength(kMaxLineLength);
    const QFontMetrics metrics(field.font());
    int wanted = metrics.horizontalAdvance(QString(kVisibleCharacters, u'm')) + 16;
    if (const QScreen* screen = dialog.screen())
        wanted = std::min(wanted, screen->availableGeometry().width() * 9 / 10 - 40);
    field.setMinimumWidth(wanted);
}

} // namespace

QString askLineModal(QWidget* parent, const QString& prompt)
{
    QInputDialog dialog(parent);
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(kApplicationTitle.toString());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    if (auto* field = dialog.findChild<QLineEdit*>())
        fitField(dialog, *field);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

} // namespace ui

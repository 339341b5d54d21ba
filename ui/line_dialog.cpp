// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/line_dialog.h"

#include "ui/font_description.h"

#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace ui {

namespace {

// Longer than any answer (181 characters) and than anything worth typing, yet a pasted
// megabyte stays a cheap line.
constexpr int kMaxLineLength = 32767;
constexpr int kVisibleCharacters = 100;

QInputDialog* makeDialog(QWidget* parent)
{
    auto* dialog = new QInputDialog(parent);
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowTitle(kApplicationTitle.toString());
    dialog->setInputMode(QInputDialog::TextInput);
    // The line is compared exactly as typed: a phone's keyboard must not capitalise, correct or
    // complete it. The dialog's field takes the dialog's hints.
    dialog->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    if (auto* field = dialog->findChild<QLineEdit*>()) {
        field->setFont(fixedPitchFont());
        field->setMaxLength(kMaxLineLength);
    }
    return dialog;
}

// At least 100 characters wide, but never wider than 90% of the screen the dialog opens on.
void fitField(QInputDialog& dialog, QLineEdit& field)
{
    const QFontMetrics metrics(field.font());
    int wanted = metrics.horizontalAdvance(QString(kVisibleCharacters, u'm')) + 16;
    if (const QScreen* screen = dialog.screen())
        wanted = std::min(wanted, screen->availableGeometry().width() * 9 / 10 - 40);
    field.setMinimumWidth(wanted);
}

} // namespace

LineDialog::~LineDialog()
{
    m_answered = {}; // whoever asked may be gone already: nothing is answered to it
    delete m_dialog.data();
}

void LineDialog::ask(QWidget* parent, const QString& prompt, Answered answered)
{
    if (m_dialog && m_dialog->isVisible())
        return;
    if (!m_dialog) {
        m_dialog = makeDialog(parent);
        QInputDialog* dialog = m_dialog;
        QObject::connect(dialog, &QDialog::finished, dialog,
            [this](int result) { finish(result == QDialog::Accepted); });
        // Destroyed with its window while open, it is never finished: the question goes with the
        // window it was asked in, unanswered (that window could no longer take its verdict), and
        // the next one gets a new dialog.
        QObject::connect(dialog, &QObject::destroyed, [this] { m_answered = {}; });
    } else if (m_dialog->parentWidget() != parent) {
        m_dialog->setParent(parent, m_dialog->windowFlags());
    }
    QInputDialog& dialog = *m_dialog;
    dialog.setLabelText(prompt);
    // Setting the text also clears the field's undo history.
    dialog.setTextValue(QString());
    if (auto* field = dialog.findChild<QLineEdit*>())
        fitField(dialog, *field);
    m_answered = std::move(answered);
    dialog.setResult(0);
    dialog.show(); // application-modal: the rest of the program takes no input meanwhile
    // The keys go to the field.
    dialog.activateWindow();
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->setFocus();
}

void LineDialog::finish(bool confirmed)
{
    const QString typed = confirmed ? m_dialog->textValue() : QString();
    m_dialog->setTextValue(QString()); // the answer is not kept once judged
    if (const Answered answered = std::exchange(m_answered, {}))
        answered(typed);
}

} // namespace ui

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The modal answer dialog: a prompt, one entry line, OK and Cancel.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QInputDialog;
class QWidget;

namespace ui {

// The program's name as its dialogs show it in their title bar.
inline constexpr QStringView kApplicationTitle = u"Conjugaison";

// Asks for one line and returns it: the field's whole text on OK, an empty text on Cancel or when
// the dialog is closed. Nothing at all when no question could be asked, because one is already
// open: that one's answer is still to come, and nothing was answered here. This is the one seam
// through which tests may answer in place of a person.
using LineAsker = std::function<std::optional<QString>(QWidget* parent, const QString& prompt)>;

// The real dialog: application-modal, titled with the application title, no help button, no
// position of its own. Its field shows at least 100 characters in a fixed-pitch face (never wider
// than 90% of the screen), so that doubled and trailing spaces can be counted.
//
// One dialog serves every question, so an evening of answers costs no more memory than the first:
// a dialog made anew each time builds its buttons and their icons afresh, and Qt's pixmap cache
// keeps every copy of the icons until it is full. Each question starts from an empty field with
// no undo history: nothing of an earlier answer can be seen or brought back.
//
// One question at a time: a button can still be pressed while the dialog is open (a key event
// that a screen reader's bridge hands back late goes straight to the widget it was meant for,
// past the dialog's modality), and a nested exec() would return at once as if cancelled.
class LineDialog
{
public:
    LineDialog() = default;
    ~LineDialog();
    LineDialog(const LineDialog&) = delete;
    LineDialog& operator=(const LineDialog&) = delete;

    std::optional<QString> ask(QWidget* parent, const QString& prompt);

private:
    // Owned by its parent window while it has one; gone with it if that window goes first.
    QPointer<QInputDialog> m_dialog;
};

} // namespace ui

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The modal answer dialog: a prompt, one entry line, OK and Cancel.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>

class QInputDialog;
class QWidget;

namespace ui {

// The program's name as its dialogs show it in their title bar.
inline constexpr QStringView kApplicationTitle = u"Conjugaison";

// Takes the answer to one question: the field's whole text on OK, an empty text on Cancel or when
// the dialog is closed.
using Answered = std::function<void(const QString& typed)>;

// Asks for one line and hands it to `answered` once the learner has answered. `answered` is never
// called when no question could be asked because one is already open (that one's answer is still
// to come, and nothing was answered here), nor when the window it was asked in goes while the
// question is open. This is the one seam through which tests may answer in
// place of a person.
using LineAsker = std::function<void(QWidget* parent, const QString& prompt, Answered answered)>;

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
// past the dialog's modality): while one is open, ask() asks nothing.
//
// ask() shows the dialog and returns at once; `answered` runs when the dialog is dismissed, on
// every platform. No event loop of its own waits for the answer, as a browser page could not: it
// takes no input while it waits so.
class LineDialog
{
public:
    LineDialog() = default;
    ~LineDialog();
    LineDialog(const LineDialog&) = delete;
    LineDialog& operator=(const LineDialog&) = delete;

    void ask(QWidget* parent, const QString& prompt, Answered answered);

private:
    // The dialog was dismissed: the answer goes to whoever asked, and is not kept.
    void finish(bool confirmed);

    // Owned by its parent window while it has one; gone with it if that window goes first.
    QPointer<QInputDialog> m_dialog;
    Answered m_answered;
};

} // namespace ui

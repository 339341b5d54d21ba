// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Closing a window from its title bar. The main window and the tense windows are the one window
// the learner works in at a time, so closing one of them ends the program; Help and About only
// hide, as Qt does with a closed window anyway.
#pragma once

#include <QObject>

class ClosePolicy : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

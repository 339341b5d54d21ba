// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/close_policy.h"

#include <QCoreApplication>
#include <QEvent>

bool ClosePolicy::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close)
        QCoreApplication::quit();
    return QObject::eventFilter(watched, event);
}

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What assistive technology is told beside what is painted: the spoken form of the program's
// texts, the roles of its own widgets, and the voice that announces each printed line.
#pragma once

#include <QString>
#include <QWidget>

namespace ui {

// A text as a screen reader should say it. The program's texts write the apostrophe as a grave
// accent ("C`est correct"); spoken, that is an apostrophe, not "C grave est".
QString spokenForm(QStringView text);

// One accessible application for the program, Qt's. A platform theme that brings in another
// toolkit (the GTK theme loads GTK) would otherwise also register that toolkit's bridge: a second,
// empty application of the same name, which a screen reader or any client looking for the program
// may take for it and then wait in vain for its windows. Call before the application object exists.
void keepOneAccessibilityBridge();

// Gives the widgets below their roles: the printed-line status a status bar, the announcer a
// notification. Call once the application object exists; a second call does nothing.
void installAccessibleRoles();

// The last printed line that can still be seen on a page, exposed as the page's status, so that a
// screen reader's "read status bar" says it again. Empty when the page shows no line. Takes no
// room, paints nothing and takes no input.
class PrintedStatus : public QWidget
{
    Q_OBJECT

public:
    explicit PrintedStatus(QWidget* parent);
    void setLine(const QString& spoken);
};

// Announces each printed line the moment it is printed, whether or not anything has the focus
// near it, repeats included. Hidden when there is nothing to announce.
class LineAnnouncer : public QWidget
{
    Q_OBJECT

public:
    explicit LineAnnouncer(QWidget* parent);
    void announce(const QString& spoken);
    void silence();
};

} // namespace ui

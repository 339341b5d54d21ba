// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What assistive technology is told beside what is painted: the spoken form of the program's
// texts, the roles of its own widgets, and the voice that announces each printed line.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QTimer;

namespace ui {

// A text as a screen reader should say it. The program's texts write the apostrophe as a grave
// accent ("C`est correct"); spoken, that is an apostrophe, not "C grave est".
QString spokenForm(QStringView text);

// Gives the widgets below their roles: the printed lines a text, the announcer a notification.
// Call once the application object exists; a second call does nothing.
void installAccessibleRoles();

// The printed lines that can still be seen on a page, exposed top to bottom as the page's text, one
// line each, so that a screen reader reviewing the window reads what a sighted learner sees, in the
// same order. Empty when the page shows no line. It lies over the lines, paints nothing and takes
// no input. In the browser the page's verdict log stands in for it.
class PrintedLines : public QWidget
{
    Q_OBJECT

public:
    explicit PrintedLines(QWidget* parent);
    // SPOKEN holds the lines as they are said; AREA is where they are painted.
    void setLines(const QStringList& spoken, const QRect& area);
};

// Announces each printed line the moment it is printed, whether or not anything has the focus
// near it, repeats included. Where the toolkit has no announcements of its own, a notification
// appears for each line and goes again a moment later, so that a review of the window finds the
// line once, among the printed lines, and not a second time in the notification.
class LineAnnouncer : public QWidget
{
    Q_OBJECT

public:
    explicit LineAnnouncer(QWidget* parent);
    void announce(const QString& spoken);
    void silence();

private:
    QTimer* m_goAway;
};

} // namespace ui

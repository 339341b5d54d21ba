// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The client area of a window: the background picture, and the lines printed on it beneath the
// window's controls.
//
// Printed text is not part of the window's content: a line is painted until the window is hidden or
// minimised, then forgotten. The print position is kept in twips and only ever moves down, so
// the next line after a hide lands below the last one printed. Only lines that fall inside the
// surface are kept, so memory is bounded by what can be seen, however many lines are printed.
//
// A screen reader hears each line as it is printed, even one that falls below the surface, and
// finds the lines still on the page as the page's text; once the lines are forgotten, so is the
// text.
#pragma once

#include "ui/accessibility.h"
#include "ui/background_picture.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <deque>

namespace ui {

struct TwipsPoint
{
    qint64 x = 0;
    qint64 y = 0;
    friend bool operator==(const TwipsPoint&, const TwipsPoint&) = default;
};

class PrintSurface : public QWidget
{
    Q_OBJECT

public:
    struct Line
    {
        TwipsPoint at;
        QString text;
    };

    PrintSurface(BackgroundPicture* picture, const QFont& font, const QColor& textColour,
        QWidget* parent = nullptr);

    // Draws one line at the print position, then moves the position to the start of the next line.
    void printLine(const QString& text);

    TwipsPoint printPosition() const { return m_position; }
    qint64 lineHeightTwips() const { return m_lineHeight; }
    const std::deque<Line>& shownLines() const { return m_lines; }

    // The window is hidden or minimised: what was printed is gone from the screen.
    void forgetLines();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool isInside(const Line& line) const;
    QRect pixelRect(const Line& line) const;
    void updateExposedLines();

    BackgroundPicture* m_picture;
    QFont m_font;
    QColor m_textColour;
    qint64 m_lineHeight;
    TwipsPoint m_position;
    std::deque<Line> m_lines;
    PrintedLines* m_exposedLines;
    LineAnnouncer* m_announcer;
};

} // namespace ui

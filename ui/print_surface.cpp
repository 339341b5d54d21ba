// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/print_surface.h"

#include "ui/twips.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

PrintSurface::PrintSurface(
    BackgroundPicture* picture, const QFont& font, const QColor& textColour, QWidget* parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_font(font)
    , m_textColour(textColour)
    , m_lineHeight(pixelsToTwips(QFontMetrics(font).height()))
    , m_exposedLines(new PrintedLines(this))
    , m_announcer(new LineAnnouncer(this))
{
    setAutoFillBackground(true); // the window colour shows where the picture does not reach
}

void PrintSurface::printLine(const QString& text)
{
    Line line {m_position, text};
    m_position = {0, m_position.y + m_lineHeight};
    m_announcer->announce(spokenForm(text));
    if (!isInside(line))
        return; // drawn outside the surface: clipped away, nothing to keep
    m_lines.push_back(std::move(line));
    update(pixelRect(m_lines.back()));
    updateExposedLines();
}

void PrintSurface::forgetLines()
{
    m_lines.clear();
    update();
    updateExposedLines();
    m_announcer->silence();
}

void PrintSurface::updateExposedLines()
{
    QStringList spoken;
    QRect area;
    for (const Line& line : m_lines) {
        spoken.append(spokenForm(line.text));
        area |= pixelRect(line);
    }
    m_exposedLines->setLines(spoken, area & rect());
}

bool PrintSurface::isInside(const Line& line) const
{
    return line.at.y < pixelsToTwips(height()) && line.at.x < pixelsToTwips(width());
}

QRect PrintSurface::pixelRect(const Line& line) const
{
    const QFontMetrics metrics(m_font);
    return {int(twipsToPixels(line.at.x)), int(twipsToPixels(line.at.y)),
        metrics.horizontalAdvance(line.text) + metrics.maxWidth(), metrics.height()};
}

void PrintSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (m_picture)
        painter.drawPixmap(0, 0, m_picture->pixmap()); // unscaled, clipped by the surface
    painter.setFont(m_font);
    painter.setPen(m_textColour);
    const int ascent = QFontMetrics(m_font).ascent();
    for (const Line& line : m_lines) {
        const QRect r = pixelRect(line);
        if (r.intersects(event->rect()))
            painter.drawText(r.left(), r.top() + ascent, line.text);
    }
}

void PrintSurface::hideEvent(QHideEvent*)
{
    forgetLines();
}

void PrintSurface::resizeEvent(QResizeEvent*)
{
    // Lines that a smaller surface cuts off are repainted as picture if it grows again.
    while (!m_lines.empty() && !isInside(m_lines.back()))
        m_lines.pop_back();
    updateExposedLines();
}

} // namespace ui

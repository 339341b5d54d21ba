// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/wrap_button.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <utility>

namespace ui {

WrapButton::WrapButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{ }

namespace {

// Enter and Return, from the main keyboard or the keypad, with no other modifier.
bool isEnterKey(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

// Enter goes down on the press and clicks on the release, exactly as Space does. Both halves are
// handled here and never reach QPushButton: some platform themes (GTK's) count Enter among their
// own button keys, and a second handler of the same key would click a second time.
void WrapButton::keyPressEvent(QKeyEvent* event)
{
    if (!isEnterKey(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat())
        setDown(true);
    event->accept();
}

void WrapButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!isEnterKey(*event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || !isDown())
        return; // the press went elsewhere (the answer dialog's OK, say): nothing to click
    setDown(false);
    click();
}

QStringList WrapButton::wrapAtSpaces(const QString& caption, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(u' ')) {
        if (line.isEmpty() && word.isEmpty())
            continue; // spaces at the start of a line are dropped with the break
        const QString candidate = line.isEmpty() ? word : line + u' ' + word;
        if (line.isEmpty() || metrics.horizontalAdvance(candidate.trimmed()) <= width) {
            line = candidate;
            continue;
        }
        lines << line.trimmed();
        line = word;
    }
    if (!line.trimmed().isEmpty() || lines.isEmpty())
        lines << line.trimmed();
    return lines;
}

void WrapButton::setFaceColour(const QColor& colour)
{
    m_faceColour = colour;
    update();
}

// A flat face in the button's colour, a bevel lit from the top left (sunken while pressed), and the
// style's focus frame.
void WrapButton::paintOwnFace(QPainter& painter, const QStyleOptionButton& option) const
{
    const QRect r = rect();
    painter.fillRect(r, m_faceColour);
    const bool down = option.state & QStyle::State_Sunken;
    const QColor light = m_faceColour.lighter(150);
    const QColor shadow = m_faceColour.darker(200);
    painter.setPen(down ? shadow : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(down ? light : shadow);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r.adjusted(3, 3, -3, -3);
        focus.backgroundColor = m_faceColour;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

QRect WrapButton::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void WrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = std::exchange(option.text, QString());
    if (m_faceColour.isValid())
        paintOwnFace(painter, option);
    else
        painter.drawControl(QStyle::CE_PushButton, option); // bevel and focus frame only

    const QRect area = captionRect();
    const QFontMetrics metrics = fontMetrics();
    const QStringList lines = wrapAtSpaces(caption, metrics, area.width());
    const int blockHeight = int(lines.size()) * metrics.height();
    int y = area.top() + (area.height() - blockHeight) / 2;
    // A block taller than the button keeps its first line at the top rather than losing it.
    y = std::max(y, rect().top());
    painter.setClipRect(rect());
    for (const QString& line : lines) {
        const QRect lineRect(rect().left(), y, rect().width(), metrics.height());
        painter.drawItemText(lineRect, Qt::AlignCenter | Qt::TextSingleLine, option.palette,
            isEnabled(), line, QPalette::ButtonText);
        y += metrics.height();
    }
}

} // namespace ui

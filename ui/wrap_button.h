// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A push button whose caption wraps at spaces onto further lines when it is wider than the
// button. text() keeps the whole caption, for tests and assistive technology. A button with a face
// colour of its own paints its face itself, in exactly that colour, whatever the desktop's style:
// native styles such as Windows' draw every push button in the system's face.
#pragma once

#include <QColor>
#include <QPushButton>
#include <QStringList>

class QFontMetrics;
class QPainter;
class QStyleOptionButton;

namespace ui {

class WrapButton : public QPushButton
{
    Q_OBJECT

public:
    explicit WrapButton(const QString& caption, QWidget* parent = nullptr);

    // The lines the caption is drawn in, at most `width` pixels wide where the words allow it. A
    // line breaks only at a space, and the spaces at a break are dropped; spaces inside a line,
    // doubled ones included, stay.
    static QStringList wrapAtSpaces(const QString& caption, const QFontMetrics& metrics, int width);

    // The rectangle the caption's lines are laid out in.
    QRect captionRect() const;

    // The face's own colour; an invalid colour leaves the face to the style.
    void setFaceColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter and Return press the focused button, as Space does: the drill works without a mouse.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void paintOwnFace(QPainter& painter, const QStyleOptionButton& option) const;

    QColor m_faceColour;
};

} // namespace ui

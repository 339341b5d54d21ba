// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A push button whose caption wraps at spaces onto further lines when it is wider than the
// button. text() keeps the whole caption, for tests and assistive technology.
#pragma once

#include <QPushButton>
#include <QStringList>

class QFontMetrics;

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

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter and Return press the focused button, as Space does: the drill works without a mouse.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/adaptations.h"
#include "ui/platform/platform.h"

#include <QApplication>
#include <QPalette>
#include <QStyleHints>

namespace ui::platform {

namespace {

// QPalette::Accent is new in Qt 6.6: the check goes with Debian 12 (Qt 6.4).
void setAccent([[maybe_unused]] QPalette& palette, [[maybe_unused]] const QColor& active,
    [[maybe_unused]] const QColor& disabled)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    palette.setColor(QPalette::Accent, active);
    palette.setColor(QPalette::Disabled, QPalette::Accent, disabled);
#endif
}

} // namespace

QPalette lightPalette()
{
    const QColor window(239, 239, 239);
    const QColor highlight(48, 140, 198);
    // window text, button, light, dark, mid, text, bright text, base, window
    QPalette palette(Qt::black, window, Qt::white, QColor(159, 159, 159), QColor(184, 184, 184),
        Qt::black, Qt::white, Qt::white, window);
    palette.setColor(QPalette::Midlight, QColor(202, 202, 202));
    palette.setColor(QPalette::Shadow, QColor(118, 118, 118));
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, Qt::blue);
    palette.setColor(QPalette::LinkVisited, Qt::magenta);
    palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    const QColor disabledText(190, 190, 190);
    const QColor disabledHighlight(145, 145, 145);
    for (const auto role :
        {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Shadow, QColor(177, 177, 177));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, disabledHighlight);
    setAccent(palette, highlight, disabledHighlight);
    return palette;
}

// The windows' colours are fixed and chosen for a light desktop: the toolkit's own colours (button
// faces, text boxes, menus, the answer dialog) stay light under a dark desktop theme too, on every
// desktop, and stay as they are if the desktop changes its theme while the program runs. Qt 6.8
// lets a program ask for the light scheme (QStyleHints::setColorScheme); a desktop theme that
// still hands out dark colours (GTK's under Qt 6.4, a theme that does not take the request) has
// them replaced by the toolkit's own light ones. The replacement can go with Debian 12.
void keepLightColourScheme()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
#endif
    QPalette palette = QGuiApplication::palette();
    if (palette.color(QPalette::Window).lightness()
        < palette.color(QPalette::WindowText).lightness())
        palette = lightPalette();
    QApplication::setPalette(palette);
}

} // namespace ui::platform

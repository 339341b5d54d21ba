// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/colour.h"
#include "ui/platform/adaptations.h"
#include "ui/platform/platform.h"

#include <QApplication>
#include <QPalette>
#include <QStyleHints>

namespace ui::platform {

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

// QPalette::Accent is new in Qt 6.6.
void setAccent([[maybe_unused]] QPalette& palette, [[maybe_unused]] const QColor& active,
    [[maybe_unused]] const QColor& disabled)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    palette.setColor(QPalette::Accent, active);
    palette.setColor(QPalette::Disabled, QPalette::Accent, disabled);
#endif
}

} // namespace ui::platform

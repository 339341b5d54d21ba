// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/colour.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ui {

namespace {

// The classic system palette, by system colour number. The desktop colour is a light sky blue,
// so that the window-text colour (black) reads well on it: contrast about 12:1.
constexpr std::array<QRgb, 25> kSystemColours {
    qRgb(200, 200, 200), // 0 scroll bar
    qRgb(166, 202, 240), // 1 desktop
    qRgb(0, 84, 227), // 2 active caption
    qRgb(122, 150, 223), // 3 inactive caption
    qRgb(240, 240, 240), // 4 menu
    qRgb(255, 255, 255), // 5 window
    qRgb(100, 100, 100), // 6 window frame
    qRgb(0, 0, 0), // 7 menu text
    qRgb(0, 0, 0), // 8 window text
    qRgb(255, 255, 255), // 9 caption text
    qRgb(180, 180, 180), // 10 active border
    qRgb(244, 247, 252), // 11 inactive border
    qRgb(171, 171, 171), // 12 application workspace
    qRgb(51, 153, 255), // 13 highlight
    qRgb(255, 255, 255), // 14 highlight text
    qRgb(240, 240, 240), // 15 button face
    qRgb(160, 160, 160), // 16 button shadow
    qRgb(109, 109, 109), // 17 grey text
    qRgb(0, 0, 0), // 18 button text
    qRgb(0, 0, 0), // 19 inactive caption text
    qRgb(255, 255, 255), // 20 button highlight
    qRgb(105, 105, 105), // 21 3D dark shadow
    qRgb(227, 227, 227), // 22 3D light
    qRgb(0, 0, 0), // 23 tooltip text
    qRgb(255, 255, 225), // 24 tooltip background
};

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

} // namespace

QColor toQColor(ColourValue value)
{
    if (!isSystemColour(value))
        return QColor::fromRgb(rgbFromBgr(value));
    const auto index = value & ~kSystemColourFlag;
    return index < kSystemColours.size() ? QColor::fromRgb(kSystemColours[index])
                                         : QColor(Qt::black);
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace ui

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Colour values as the windows store them: 0x00BBGGRR, or, with the top bit set, the number of a
// system colour in the low bits (0x80000001 is the desktop colour).
#pragma once

#include <QColor>
#include <QtGlobal>

namespace ui {

using ColourValue = quint32;

inline constexpr ColourValue kSystemColourFlag = 0x80000000u;
inline constexpr ColourValue kDesktopColour = kSystemColourFlag | 1u;
inline constexpr ColourValue kWindowTextColour = kSystemColourFlag | 8u;

constexpr bool isSystemColour(ColourValue value)
{
    return (value & kSystemColourFlag) != 0;
}

constexpr QRgb rgbFromBgr(ColourValue value)
{
    return qRgb(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

static_assert(rgbFromBgr(0x00C00000u) == qRgb(0, 0, 192));
static_assert(rgbFromBgr(0x000040C0u) == qRgb(192, 64, 0));

// The concrete colour of a value. System colours come from one fixed table (they do not follow the
// desktop theme, so a text colour chosen beside them keeps its contrast under any theme).
QColor toQColor(ColourValue value);

// Relative luminance contrast of two colours, 1 to 21, as the usual accessibility formula has it.
double contrastRatio(const QColor& a, const QColor& b);

} // namespace ui

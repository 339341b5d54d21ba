// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Layouts are stored in twips (1/1440 inch), as the windows were designed. Qt lays widgets out in
// device-independent pixels and scales those for high-DPI screens, so one fixed ratio is enough:
// 15 twips make one pixel at 96 dpi.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

constexpr qint64 twipsToPixels(qint64 twips)
{
    // Round to the nearest pixel; every stored layout value is a whole number of pixels anyway.
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr qint64 pixelsToTwips(qint64 pixels)
{
    return pixels * kTwipsPerPixel;
}

constexpr QSize twipsSize(int width, int height)
{
    return {int(twipsToPixels(width)), int(twipsToPixels(height))};
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {QPoint(int(twipsToPixels(left)), int(twipsToPixels(top))), twipsSize(width, height)};
}

static_assert(twipsToPixels(15) == 1 && twipsToPixels(10365) == 691 && twipsToPixels(8415) == 561);

} // namespace ui

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Fonts as the windows describe them, and the one place where the faces they name are mapped to
// fonts that a Linux desktop has.
#pragma once

#include <QFont>
#include <QStringList>
#include <QStringView>

namespace ui {

struct FontDescription
{
    QStringView face;
    double points;
    int weight; // 400 normal, 700 bold
};

// The face that stands in for a named one, or the name itself when it needs no substitute.
QStringView substituteFace(QStringView face);

// The plain face the windows' text is drawn in, which also stands in for a desktop font the
// system lacks.
QStringView plainFace();

// Sized in device-independent pixels (a point is 4/3 of a pixel at 96 dpi), so that text keeps its
// proportion to the twips layout whatever the screen's logical dpi.
QFont toQFont(const FontDescription& description);

// A fixed-pitch face at the desktop's text size, for text whose spaces must be countable.
QFont fixedPitchFont();

} // namespace ui

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a window is made of, as plain constant data. Positions and sizes are in twips, relative to
// the window's client area; the window code builds itself from these and nothing else.
#pragma once

#include "ui/colour.h"
#include "ui/font_description.h"

#include <QStringView>
#include <optional>

namespace ui {

enum class ButtonLook {
    Plain,
    Graphical, // shows its own background colour, where it has one
};

struct ButtonDescription
{
    QStringView name;
    QStringView caption;
    int left;
    int top;
    int width;
    int height;
    std::optional<FontDescription> font; // none: the window font
    ButtonLook look;
    std::optional<ColourValue> background; // none: the default button face
};

struct TextBoxDescription
{
    QStringView name;
    int left;
    int top;
    int width;
    int height;
    ColourValue background;
    FontDescription font;
    QStringView text; // lines end with CR LF
};

struct MenuEntryDescription
{
    QStringView name;
    QStringView caption;
};

struct WindowDescription
{
    QStringView name;
    QStringView caption;
    int clientWidth;
    int clientHeight;
    std::optional<FontDescription> font; // none: the toolkit's default font
    std::optional<ColourValue> textColour; // the colour printed text is drawn in
};

} // namespace ui

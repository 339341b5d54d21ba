// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Everything that sets one tense window apart from the others: data only.
#pragma once

#include "drill/exercise.h"
#include "drill/window_id.h"
#include "ui/descriptions.h"

#include <span>

struct TenseDescription
{
    WindowId id;
    ui::WindowDescription window;
    std::span<const ui::ButtonDescription> buttons; // in tab order
    std::span<const Exercise> exercises;
    QStringView returnButton;
};

// The tense window frame every tense shares.
namespace tense_frame {

inline constexpr ui::FontDescription kWindowFont {u"Script MT Bold", 20.25, 700};
inline constexpr ui::ColourValue kTextColour = 0x00C00000u;
inline constexpr QStringView kReturnCaption = u"page accueil";
inline constexpr ui::FontDescription kReturnFont {u"Pristina", 18, 700};
inline constexpr ui::ColourValue kReturnBackground = 0x000040C0u;

constexpr ui::WindowDescription window(QStringView name, QStringView caption, int width, int height)
{
    return {name, caption, width, height, kWindowFont, kTextColour};
}

// "page accueil", in its own colour, at its place on each window.
constexpr ui::ButtonDescription returnButton(QStringView name, int left, int top, int width,
    int height, const ui::FontDescription& font = kReturnFont)
{
    return {name, kReturnCaption, left, top, width, height, font, ui::ButtonLook::Graphical,
        kReturnBackground};
}

} // namespace tense_frame

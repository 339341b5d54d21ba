// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pages/info/info_windows.h"

#include "ui/form_window.h"

namespace {

constexpr ui::FontDescription kTextFont {u"MS Sans Serif", 12, 700};

constexpr ui::WindowDescription kHelpWindow {u"Form8", u"помощь", 4980, 4575, {}, {}};
constexpr ui::TextBoxDescription kHelpBox {
    u"Text1", 720, 360, 3735, 3375, ui::kDesktopColour, kTextFont, kHelpText};

constexpr ui::WindowDescription kAboutWindow {u"Form9", u"О программе", 4680, 3090, {}, {}};
constexpr ui::TextBoxDescription kAboutBox {
    u"Text1", 480, 480, 3855, 2175, ui::kDesktopColour, kTextFont, kAboutText};

std::unique_ptr<ui::FormWindow> makeInfoWindow(
    const ui::WindowDescription& window, const ui::TextBoxDescription& box)
{
    auto form = std::make_unique<ui::FormWindow>(window, nullptr);
    form->addTextBox(box);
    return form;
}

} // namespace

std::unique_ptr<ui::FormWindow> makeHelpWindow()
{
    return makeInfoWindow(kHelpWindow, kHelpBox);
}
std::unique_ptr<ui::FormWindow> makeAboutWindow()
{
    return makeInfoWindow(kAboutWindow, kAboutBox);
}

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The adaptations Application applies, one file each in this folder, and what the library's own
// code asks of them (window_placement.cpp: whether a window manager places windows). Seen by this
// library alone.
#pragma once

#include <chrono>
#include <future>

class QCoreApplication;
class QString;

namespace ui::platform {

// wayland.cpp: Qt 6.4's Wayland plugin, run through XWayland instead; the bound on the teardown.
void runOldWaylandThroughXWayland();
void boundTeardown(int status, std::chrono::milliseconds within);

// accessibility_bridges.cpp: which bridges to screen readers start.
void prepareAccessibilityBridges();

// fonts.cpp: fontconfig's set-up begun early; the fonts the program carries, and the desktop's font
// where it names one missing.
std::future<void> loadFontconfigMeanwhile();
void registerCarriedFonts();
void settleDesktopFont(const QString& plainFace);

// toolkit_translations.cpp: Qt's own texts in the desktop's language.
void installToolkitTranslations(QCoreApplication& app);

// colour_scheme.cpp: light colours under a dark desktop.
void keepLightColourScheme();

// browser.cpp: every window kept wholly on the page; no window manager to place new ones.
void keepWindowsOnScreen();
bool windowManagerPlacesWindows();

} // namespace ui::platform

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/adaptations.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QStringList>
#include <array>

#ifdef CONJUGAISON_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace ui::platform {

// On Linux Qt sets fontconfig up at the first font it measures, which the main window does before
// it can be mapped (its menu bar's height): reading every configuration file, about a third of the
// program's start-up before its window maps (8 ms of 23 on Debian 12's Xvfb). Begun on a thread of
// its own as the program starts, it is done while Qt connects to the display, and the window maps
// and paints as soon as a bare Qt window's does (bench/run.sh). Fontconfig sets itself up once
// however many threads ask. It can go if Qt starts fontconfig off the main thread itself.
std::future<void> loadFontconfigMeanwhile()
{
#ifdef CONJUGAISON_FONTCONFIG
    return std::async(std::launch::async, [] { FcInit(); });
#else
    return {};
#endif
}

// Where the system has none of the faces the windows name (Windows, the browser), the program
// carries them (packaging/embedded.cmake): registered before any window is made.
void registerCarriedFonts()
{
#ifdef CONJUGAISON_EMBEDDED_FONTS
    QDirIterator fonts(QStringLiteral(":/fonts"));
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
#endif
}

// Text that no window font covers (the answer dialog's prompt and buttons, the menus) is drawn in
// the desktop's own font. Where the font database lacks that family (wine without its fonts), Qt
// would draw in whichever family it lists first, a script face on one machine, a serif on another:
// there the program uses the plain face it carries instead, at the desktop's size. Linux asks
// fontconfig, which resolves the desktop's font names (aliases such as "Sans Serif" included) to a
// family it has; only where the program carries its fonts can the desktop name a family that is
// not there.
void settleDesktopFont([[maybe_unused]] const QString& plainFace)
{
#ifdef CONJUGAISON_EMBEDDED_FONTS
    const auto settled = [&plainFace](QFont font) { // in the plain face it carries, if need be
        if (!QFontDatabase::hasFamily(font.family()))
            font.setFamilies(QStringList {plainFace});
        return font;
    };
    // The menus' own fonts are read first: setting the default font drops them.
    constexpr std::array<const char*, 2> kClasses {"QMenuBar", "QMenu"};
    std::array<QFont, kClasses.size()> classFonts;
    for (std::size_t i = 0; i < kClasses.size(); ++i)
        classFonts[i] = QApplication::font(kClasses[i]);
    if (const QFont font = QApplication::font(); !QFontDatabase::hasFamily(font.family()))
        QApplication::setFont(settled(font));
    for (std::size_t i = 0; i < kClasses.size(); ++i)
        QApplication::setFont(settled(classFonts[i]), kClasses[i]);
#endif
}

} // namespace ui::platform

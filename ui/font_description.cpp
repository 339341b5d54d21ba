// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/font_description.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <cmath>

namespace ui {

namespace {

struct Substitution
{
    QStringView face;
    QStringView substitute;
    QFont::StyleHint hint;
};

// Faces the windows name that Linux lacks, and the free fonts shown instead. When a substitute
// is missing too, the style hint leads fontconfig to a fitting fallback.
constexpr std::array<Substitution, 3> kSubstitutions {{
    {u"Script MT Bold", u"Dancing Script", QFont::Cursive},
    {u"Pristina", u"Dancing Script", QFont::Cursive},
    {u"MS Sans Serif", u"DejaVu Sans", QFont::SansSerif},
}};

const Substitution* findSubstitution(QStringView face)
{
    for (const auto& s : kSubstitutions) {
        if (s.face == face)
            return &s;
    }
    return nullptr;
}

#ifdef CONJUGAISON_EMBEDDED_FONTS
// Where the system has none of these faces (Windows), the program carries them: registered as
// soon as the application object exists, before any window is made.
void registerEmbeddedFonts()
{
    QDirIterator fonts(QStringLiteral(":/fonts"));
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
}
Q_COREAPP_STARTUP_FUNCTION(registerEmbeddedFonts)
#endif

} // namespace

QStringView substituteFace(QStringView face)
{
    const auto* s = findSubstitution(face);
    return s ? s->substitute : face;
}

QFont toQFont(const FontDescription& description)
{
    QFont font;
    const auto* s = findSubstitution(description.face);
    font.setFamilies(QStringList {(s ? s->substitute : description.face).toString()});
    if (s)
        font.setStyleHint(s->hint);
    font.setPixelSize(int(std::lround(description.points * 96.0 / 72.0)));
    font.setWeight(QFont::Weight(description.weight));
    return font;
}

QFont fixedPitchFont()
{
    QFont font;
    font.setFamilies(QStringList {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

void settleDesktopFont()
{
#ifdef CONJUGAISON_EMBEDDED_FONTS
    // Linux asks fontconfig, which resolves the desktop's font names (aliases such as "Sans Serif"
    // included) to a family it has; only where the program carries its fonts can the desktop name
    // a family that is not there.
    const auto settled = [](QFont font) { // in the plain face the program carries, if need be
        if (!QFontDatabase::hasFamily(font.family()))
            font.setFamilies(QStringList {substituteFace(u"MS Sans Serif").toString()});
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

} // namespace ui

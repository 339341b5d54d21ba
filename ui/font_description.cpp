// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/font_description.h"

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

} // namespace

QStringView substituteFace(QStringView face)
{
    const auto* s = findSubstitution(face);
    return s ? s->substitute : face;
}

QStringView plainFace()
{
    return substituteFace(u"MS Sans Serif");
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

} // namespace ui

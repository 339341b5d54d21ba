// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The passé composé window.
#include "drill/tenses/tenses.h"

#include <array>

namespace {

using ui::ButtonLook;
using namespace Qt::Literals::StringLiterals;

// Unlike the other tense windows, this one's return button is in the script face.
constexpr ui::FontDescription kScriptReturnFont {u"Script MT Bold", 18, 700};

// clang-format off
constexpr std::array<ui::ButtonDescription, 8> kButtons {{
    {u"Command1", u"Aller", 7320, 1320, 1815, 735, {}, ButtonLook::Plain, {}},
    {u"Command2", u"Avoir", 7320, 360, 1815, 735, {}, ButtonLook::Plain, {}},
    {u"Command3", u"Faire", 7320, 5160, 1815, 735, {}, ButtonLook::Plain, {}},
    {u"Command4", u"Finir", 7320, 4200, 1815, 735, {}, ButtonLook::Plain, {}},
    {u"Command5", u"Etre", 7320, 3240, 1815, 735, {}, ButtonLook::Plain, {}},
    {u"Command6", u"Se souvenir", 7080, 6120, 2175, 855, {}, ButtonLook::Plain, {}},
    {u"Command7", u"Dire", 7320, 2280, 1815, 735, {}, ButtonLook::Plain, {}},
    tense_frame::returnButton(u"Command8", 1920, 7200, 1935, 735, kScriptReturnFont),
}};

constexpr std::array<Exercise, 7> kExercises {{
    {u"Command1", "Conjugue le verbe"_L1, "je suis alle(e) tu es alle(e) il est alle elle est allee nous sommes alles(es) vous etes alles(es) ils sont alles elles sont allees "_L1},
    {u"Command2", "Conjugue le verbe Avoir"_L1, "j`ai eu tu as eu il a eu nous avons eu vous avez eu ils ont eu"_L1},
    {u"Command3", "Conjugue le verbe Faire"_L1, "j`ai fait tu as fait il a fait nous avons fait vous avez fait ils ont fait"_L1},
    {u"Command4", "Conjugue le verbe Finir"_L1, "j`ai fini tu as fini il a fini nous avons fini vous avez fini ils ont fini"_L1},
    {u"Command5", "Conjugue le verbe Etre"_L1, "j`ai ete tu as ete il a ete nous avons ete vous avez ete ils ont ete"_L1},
    {u"Command6", "Conjugue le verbe Se souvenir"_L1, "je me suis souvenu(e) tu t`es souvenu(e) il s`est souvenu elle s`est souvenue nous nous sommes souvenus(es) vous vous etes souvenus(es) ils se sont souvenus elles se sont souvenues "_L1},
    {u"Command7", "Conjugue le verbe Dire"_L1, "j`ai dit tu as dit il a dit nous avons dit vous avez dit ils ont dit"_L1},
}};
// clang-format on

constexpr TenseDescription kTense {WindowId::PasseCompose,
    tense_frame::window(u"Form3", u"passe compase", 9435, 8235), kButtons, kExercises, u"Command8"};

} // namespace

const TenseDescription& passeComposeTense()
{
    return kTense;
}

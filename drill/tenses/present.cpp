// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The présent window.
#include "drill/tenses/tenses.h"

#include <array>

namespace {

using ui::ButtonLook;
using namespace Qt::Literals::StringLiterals;

constexpr ui::FontDescription kVerbFont {u"Script MT Bold", 18, 700};

// clang-format off
constexpr std::array<ui::ButtonDescription, 14> kButtons {{
    {u"Command1", u"Aller", 2640, 4440, 1575, 735, kVerbFont, ButtonLook::Graphical, {}},
    {u"Command2", u"Se souvenir", 6720, 5280, 2295, 735, kVerbFont, ButtonLook::Graphical, {}},
    {u"Command3", u"Finir", 4680, 6360, 1575, 735, kVerbFont, ButtonLook::Graphical, {}},
    {u"Command4", u"Faire", 2760, 7320, 1575, 735, kVerbFont, ButtonLook::Graphical, {}},
    {u"Command5", u"Lire", 4680, 7320, 1575, 735, kVerbFont, ButtonLook::Graphical, {}},
    {u"Command6", u"Dire", 4680, 5400, 1575, 735, kVerbFont, ButtonLook::Graphical, {}},
    {u"Command7", u"Prendre", 7440, 1320, 1575, 735, kVerbFont, ButtonLook::Graphical, {}},
    {u"Command8", u"Savoir", 7440, 2280, 1575, 735, kVerbFont, ButtonLook::Graphical, {}},
    {u"Command9", u"Venir", 7440, 4200, 1575, 735, kVerbFont, ButtonLook::Graphical, {}},
    {u"Command10", u"Partir", 7440, 360, 1575, 735, kVerbFont, ButtonLook::Graphical, {}},
    {u"Command11", u"Sortir", 7440, 3240, 1575, 735, kVerbFont, ButtonLook::Graphical, {}},
    {u"Command12", u"Avoir", 2760, 5400, 1575, 735, kVerbFont, ButtonLook::Graphical, {}},
    {u"Command13", u"Etre", 2760, 6360, 1575, 735, kVerbFont, ButtonLook::Graphical, {}},
    tense_frame::returnButton(u"Command14", 6960, 7200, 2055, 735),
}};

constexpr std::array<Exercise, 13> kExercises {{
    {u"Command1", "Conjugue le verbe Aller"_L1, "je vais tu vas il va nous allons vous allez ils vont"_L1},
    {u"Command2", "Conjugue le verbe Se souvenir"_L1, "je me souviens tu te souviens il se souvient nous nous souvenons vous vous souvenez ils se souviennent"_L1},
    {u"Command3", "Conjugue le verbe Finir"_L1, "je finis tu finis il finit nous finissons vous finissez ils finissent"_L1},
    {u"Command4", "Conjugue le verbe Faire"_L1, "je fais tu fais il fait nous faisons vous faites ils font"_L1},
    {u"Command5", "Conjugue le verbe Lire"_L1, "je lis tu lis il lit nous lisons vous lisez ils lisent"_L1},
    {u"Command6", "Conjugue le verbe Dire"_L1, "je dis tu dis il dit nous disons vous dites ils disent"_L1},
    {u"Command7", "Conjugue le verbe Prendre"_L1, "je prends tu prends il prend nous prenons vous prenez ils prennent"_L1},
    {u"Command8", "Conjugue le verbe Savoir"_L1, "je sais tu sais ilsait nous savons vous savez ils savent"_L1},
    {u"Command9", "Conjugue le verbe Venir"_L1, "je viens tu viens il vient nous venons vous venez ils viennent"_L1},
    {u"Command10", "Conjugue le verbe Partir"_L1, "je pars tu pars il part nous partons vous partez ils partent"_L1},
    {u"Command11", "Conjugue le verbe Sortir"_L1, "je sors tu sors il sort nous sortons vous sortez ils sortent"_L1},
    {u"Command12", "Conjugue le verbe Avoir"_L1, "j`ai tu as il a nous avons vous avez ils ont"_L1},
    {u"Command13", "Conjugue le verbe Etre"_L1, "je suis tu es il est nous sommes vous etes ils sont"_L1},
}};
// clang-format on

constexpr TenseDescription kTense {WindowId::Present,
    tense_frame::window(u"Form2", u"present", 9330, 8610), kButtons, kExercises, u"Command14"};

} // namespace

const TenseDescription& presentTense()
{
    return kTense;
}

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The plus-que-parfait window.
#include "drill/tenses/tenses.h"

#include <array>

namespace {

using ui::ButtonLook;
using namespace Qt::Literals::StringLiterals;

// clang-format off
constexpr std::array<ui::ButtonDescription, 10> kButtons {{
    {u"Command1", u"Avoir", 8520, 360, 1695, 615, {}, ButtonLook::Plain, {}},
    {u"Command2", u"Etre", 8520, 1320, 1695, 615, {}, ButtonLook::Plain, {}},
    {u"Command3", u"Faire", 8520, 2280, 1695, 615, {}, ButtonLook::Plain, {}},
    {u"Command4", u"Aller", 8640, 3240, 1695, 615, {}, ButtonLook::Plain, {}},
    {u"Command5", u"Pouvoir", 8640, 4200, 1695, 615, {}, ButtonLook::Plain, {}},
    {u"Command6", u"Vouloir", 6360, 6120, 1695, 615, {}, ButtonLook::Plain, {}},
    tense_frame::returnButton(u"Command7", 2640, 7080, 1815, 615),
    {u"Command8", u"Dire", 8520, 5040, 1695, 615, {}, ButtonLook::Plain, {}},
    {u"Command9", u"Lire", 8520, 5880, 1695, 615, {}, ButtonLook::Plain, {}},
    {u"Command10", u"Prendre", 8640, 6720, 1695, 615, {}, ButtonLook::Plain, {}},
}};

constexpr std::array<Exercise, 9> kExercises {{
    {u"Command1", "Conjugue le verbe Avoir"_L1, "j`avais eu tu avais eu  il avait eu nous avions eu vous aviez eu ils avaient eu"_L1},
    {u"Command2", "Conjugue le verbe Etre"_L1, "j`avais ete tu avais ete  il avait ete nous avions ete vous aviez ete ils avaient ete"_L1},
    {u"Command3", "Conjugue le verbe Faire"_L1, "j`avais fait tu avais fait  il avait fait nous avions fait vous aviez fait ils avaient fait"_L1},
    {u"Command4", "Conjugue le verbe Aller"_L1, "j`etais alle tu etais alle  il etait alle nous etions alles vous etiez alles ils etaient alles"_L1},
    {u"Command5", "Conjugue le verbe Pouvoir"_L1, "j`avais pu tu avais pu  il avait pu nous avions pu vous aviez pu ils avaient pu"_L1},
    {u"Command6", "Conjugue le verbe Vouloir"_L1, "j`avais voulu tu avais voulu  il avait voulu nous avions voulu vous aviez voulu ils avaient voulu"_L1},
    {u"Command8", "Conjugue le verbe Dire"_L1, "j`avais dit tu avais dit  il avait dit nous avions dit vous aviez dit ils avaient dit"_L1},
    {u"Command9", "Conjugue le verbe Lire"_L1, "j`avais lu tu avais lu  il avait lu nous avions lu vous aviez lu ils avaient lu"_L1},
    {u"Command10", "Conjugue le verbe Prendre"_L1, "j`avais pris tu avais pris  il avait pris nous avions pris vous aviez pris ils avaient pris"_L1},
}};
// clang-format on

constexpr TenseDescription kTense {WindowId::PlusQueParfait,
    tense_frame::window(u"Form7", u"plus-que-parfait", 10590, 8145), kButtons, kExercises,
    u"Command7"};

} // namespace

const TenseDescription& plusQueParfaitTense()
{
    return kTense;
}

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The imparfait window.
#include "drill/tenses/tenses.h"

#include <array>

namespace {

using ui::ButtonLook;
using namespace Qt::Literals::StringLiterals;

// clang-format off
constexpr std::array<ui::ButtonDescription, 11> kButtons {{
    {u"Command1", u"Aller", 7680, 240, 2055, 735, {}, ButtonLook::Plain, {}},
    {u"Command2", u"Dire", 5160, 240, 2055, 735, {}, ButtonLook::Plain, {}},
    {u"Command3", u"Lire", 5400, 4200, 2055, 735, {}, ButtonLook::Plain, {}},
    {u"Command4", u"Prendre", 5400, 5160, 2055, 735, {}, ButtonLook::Plain, {}},
    {u"Command5", u"Finir", 7680, 6600, 2055, 735, {}, ButtonLook::Plain, {}},
    {u"Command6", u"Parler", 7680, 1320, 2055, 735, {}, ButtonLook::Plain, {}},
    {u"Command7", u"Faire", 7680, 2400, 2055, 735, {}, ButtonLook::Plain, {}},
    {u"Command8", u"Mettre", 7680, 3480, 2055, 735, {}, ButtonLook::Plain, {}},
    {u"Command9", u"Avoir", 7680, 4560, 2055, 735, {}, ButtonLook::Plain, {}},
    {u"Command10", u"Etre", 7680, 5640, 2055, 735, {}, ButtonLook::Plain, {}},
    tense_frame::returnButton(u"Command11", 3480, 6960, 1815, 615),
}};

constexpr std::array<Exercise, 10> kExercises {{
    {u"Command1", "Conjugue le verbe Aller"_L1, "j`allais tu allais il allait nous allions vous alliez ils allaient"_L1},
    {u"Command2", "Conjugue le verbe Dire"_L1, "je disais tu disais il disait nous disions vous disiez ils disaient"_L1},
    {u"Command3", "Conjugue le verbe Lire"_L1, "je lisais tu lisais il lisait nous lisions vous lisiez ils lisaient"_L1},
    {u"Command4", "Conjugue le verbe Prendre"_L1, "je prenais tu prenais il prenait nous prenions vous preniez ils prenaient"_L1},
    {u"Command5", "Conjugue le verbe Finir"_L1, "je finissais tu finissais il finissait nous finissions vous finissiez ils finissaient"_L1},
    {u"Command6", "Conjugue le verbe Parler"_L1, "je parlais tu parlais il parlait nous parlions vous parliez ils parlaient"_L1},
    {u"Command7", "Conjugue le verbe Faire"_L1, "je faisais tu faisais il faisait nous faisions vous faisiez ils faisaient"_L1},
    {u"Command8", "Conjugue le verbe Mettre"_L1, "je mettais tu mettais il mettait nous mettions vous mettiez ils mettaient"_L1},
    {u"Command9", "Conjugue le verbe Avoir"_L1, "j`avais tu avais il avait nous avions vous aviez ils avaient"_L1},
    {u"Command10", "Conjugue le verbe Etre"_L1, "j`etais tu etais il etait nous etions vous etiez ils etaient"_L1},
}};
// clang-format on

constexpr TenseDescription kTense {WindowId::Imparfait,
    tense_frame::window(u"Form6", u"imparfait", 10515, 8070), kButtons, kExercises, u"Command11"};

} // namespace

const TenseDescription& imparfaitTense()
{
    return kTense;
}

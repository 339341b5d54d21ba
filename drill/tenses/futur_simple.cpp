// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The futur simple window.
#include "drill/tenses/tenses.h"

#include <array>

namespace {

using ui::ButtonLook;
using namespace Qt::Literals::StringLiterals;

// clang-format off
constexpr std::array<ui::ButtonDescription, 13> kButtons {{
    {u"Command1", u"Avoir", 5520, 480, 1935, 735, {}, ButtonLook::Plain, {}},
    {u"Command2", u"Etre", 5640, 4920, 1935, 735, {}, ButtonLook::Plain, {}},
    {u"Command3", u"Faire", 5640, 5880, 1935, 735, {}, ButtonLook::Plain, {}},
    {u"Command4", u"Dire", 5640, 6720, 1935, 735, {}, ButtonLook::Plain, {}},
    {u"Command5", u"Aller", 7920, 7320, 1935, 735, {}, ButtonLook::Plain, {}},
    {u"Command6", u"Mettre", 8160, 240, 1935, 735, {}, ButtonLook::Plain, {}},
    {u"Command7", u"Prendre", 8040, 1320, 1935, 735, {}, ButtonLook::Plain, {}},
    {u"Command8", u"Finir", 8040, 2280, 1935, 735, {}, ButtonLook::Plain, {}},
    {u"Command9", u"Venir", 7920, 3240, 1935, 735, {}, ButtonLook::Plain, {}},
    {u"Command10", u"Vouloir", 7920, 4200, 1935, 735, {}, ButtonLook::Plain, {}},
    {u"Command11", u"Pouvoir", 7920, 5280, 1935, 735, {}, ButtonLook::Plain, {}},
    {u"Command12", u"Voire", 7920, 6360, 1935, 735, {}, ButtonLook::Plain, {}},
    tense_frame::returnButton(u"Command13", 2640, 7200, 2175, 615),
}};

constexpr std::array<Exercise, 12> kExercises {{
    {u"Command1", "Conjugue le verbe Avoir"_L1, "j`aurai tu auras il aura nous aurons vous aurez ils auront"_L1},
    {u"Command2", "Conjugue le verbe Etre"_L1, "je serai tu seras il sera nous serons vous serez ils seront"_L1},
    {u"Command3", "Conjugue le verbe Faire"_L1, "je ferai tu feras il fera nous ferons vous ferez ils feront"_L1},
    {u"Command4", "Conjugue le verbe Dire"_L1, "je dirai tu diras il dira nous dirons vous direz ils diront"_L1},
    {u"Command5", "Conjugue le verbe Aller"_L1, "j`irai tu iras il ira nous irons vous irez ils iront"_L1},
    {u"Command6", "Conjugue le verbe Mettre"_L1, "je mettrai tu mettras il mettra nous mettrons vous mettrez ils mettront"_L1},
    {u"Command7", "Conjugue le verbe Prendre"_L1, "je prendrai tu prendras il prendra nous prendrons vous prendrez ils prendront"_L1},
    {u"Command8", "Conjugue le verbe Finir"_L1, "je finirai tu finiras il finira nous finirons vous finirez ils finiront"_L1},
    {u"Command9", "Conjugue le verbe Venir"_L1, "je viendrai tu viendras il viendra nous viendrons vous viendrez ils viendront"_L1},
    {u"Command10", "Conjugue le verbe Vouloir"_L1, "je voudrai tu voudras il voudra nous voudrons vous voudrez ils voudront"_L1},
    {u"Command11", "Conjugue le verbe Pouvoir"_L1, "je pourrai tu pourras il pourra nous pourrons vous pourrez ils pourront"_L1},
    // "Voire" drills voir, whose futur the answer gives; the prompt names that verb.
    {u"Command12", "Conjugue le verbe Voir"_L1, "je verrai tu verras il verra nous verrons vous verrez ils verront"_L1},
}};
// clang-format on

constexpr TenseDescription kTense {WindowId::FuturSimple,
    tense_frame::window(u"Form5", u"futur simple", 11400, 8625), kButtons, kExercises,
    u"Command13"};

} // namespace

const TenseDescription& futurSimpleTense()
{
    return kTense;
}

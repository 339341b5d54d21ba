// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The passé simple window.
#include "drill/tenses/tenses.h"

#include <array>

namespace {

using ui::ButtonLook;
using namespace Qt::Literals::StringLiterals;

// clang-format off
constexpr std::array<ui::ButtonDescription, 12> kButtons {{
    {u"Command1", u"Avoir", 7800, 480, 2055, 615, {}, ButtonLook::Plain, {}},
    {u"Command2", u"Etre", 7920, 1680, 2055, 615, {}, ButtonLook::Plain, {}},
    {u"Command3", u"Finir", 7920, 2640, 2055, 615, {}, ButtonLook::Plain, {}},
    {u"Command4", u"Parler", 7920, 3600, 2055, 615, {}, ButtonLook::Plain, {}},
    {u"Command5", u"Dire", 7920, 4560, 2055, 615, {}, ButtonLook::Plain, {}},
    {u"Command6", u"Lire", 7920, 5520, 2055, 615, {}, ButtonLook::Plain, {}},
    {u"Command7", u"Faire", 8040, 6480, 2055, 615, {}, ButtonLook::Plain, {}},
    {u"Command8", u"Comprendre", 5400, 5640, 2295, 615, {}, ButtonLook::Plain, {}},
    {u"Command9", u"Aller", 5520, 480, 2055, 615, {}, ButtonLook::Plain, {}},
    {u"Command10", u"Venir", 5640, 4560, 2055, 615, {}, ButtonLook::Plain, {}},
    {u"Command11", u"Mettre", 5640, 6480, 2175, 615, {}, ButtonLook::Plain, {}},
    tense_frame::returnButton(u"Command12", 1680, 7320, 2295, 615),
}};

constexpr std::array<Exercise, 11> kExercises {{
    {u"Command1", "Conjugue le verbe Avoir"_L1, "j`eus tu eus il eut nous eumes vous eutes ils eurent"_L1},
    {u"Command2", "Conjugue le verbe Etre"_L1, "je fus tu fus il fut nous fumes vous futes ils furent"_L1},
    {u"Command3", "Conjugue le verbe Finir"_L1, "je finis tu finis il finit nous finimes vous finites ils finirent"_L1},
    {u"Command4", "Conjugue le verbe Parler"_L1, "je parlai tu parlas il parla nous parlames vous parlates ils parlerent"_L1},
    {u"Command5", "Conjugue le verbe Dire"_L1, "je dis tu dis il dit nous dimes vous dites ils dirent"_L1},
    {u"Command6", "Conjugue le verbe Lire"_L1, "je lus tu lus il lut nous lumes vous lutes ils lurent"_L1},
    {u"Command7", "Conjugue le verbe Faire"_L1, "je fis tu fis il fit nous fimes vous fites ils firent"_L1},
    {u"Command8", "Conjugue le verbe Comprendre"_L1, "je compris tu compris il comprit nous comprimes vous comprites ils comprirent"_L1},
    {u"Command9", "Conjugue le verbe Aller"_L1, "j`allai tu allas il alla nous allames vous allates ils allerent"_L1},
    {u"Command10", "Conjugue le verbe Venir"_L1, "je vins tu vins il vint nous vinmes vous vintes ils vinrent"_L1},
    {u"Command11", "Conjugue le verbe Mettre"_L1, "je mis tu mis il mit nous mimes vous mites ils mirent"_L1},
}};
// clang-format on

constexpr TenseDescription kTense {WindowId::PasseSimple,
    tense_frame::window(u"Form4", u"passe simple", 10470, 8385), kButtons, kExercises,
    u"Command12"};

} // namespace

const TenseDescription& passeSimpleTense()
{
    return kTense;
}

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The six tense windows' data, one unit each.
#pragma once

#include "drill/tense_description.h"

#include <array>

const TenseDescription& presentTense(); // Form2
const TenseDescription& passeComposeTense(); // Form3
const TenseDescription& passeSimpleTense(); // Form4
const TenseDescription& futurSimpleTense(); // Form5
const TenseDescription& imparfaitTense(); // Form6
const TenseDescription& plusQueParfaitTense(); // Form7

// Every tense window, in the order of the main window's buttons (Form2 to Form7).
inline std::array<const TenseDescription*, 6> allTenses()
{
    return {&presentTense(), &passeComposeTense(), &passeSimpleTense(), &futurSimpleTense(),
        &imparfaitTense(), &plusQueParfaitTense()};
}

// The tense window's data by its id.
inline const TenseDescription& tenseFor(WindowId id)
{
    return *allTenses()[indexOf(id) - indexOf(WindowId::Form2)];
}

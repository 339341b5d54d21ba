// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The six tense windows' data, one unit each.
#pragma once

#include "drill/tense_description.h"

#include <array>

const TenseDescription& presentTense();
const TenseDescription& passeComposeTense();
const TenseDescription& passeSimpleTense();
const TenseDescription& futurSimpleTense();
const TenseDescription& imparfaitTense();
const TenseDescription& plusQueParfaitTense();

// Every tense window, in the order of the main window's buttons (présent to plus-que-parfait).
inline std::array<const TenseDescription*, 6> allTenses()
{
    return {&presentTense(), &passeComposeTense(), &passeSimpleTense(), &futurSimpleTense(),
        &imparfaitTense(), &plusQueParfaitTense()};
}

// The tense window's data by its id.
inline const TenseDescription& tenseFor(WindowId id)
{
    return *allTenses()[indexOf(id) - indexOf(WindowId::Present)];
}

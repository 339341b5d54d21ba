// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The nine windows of the program, by what they are.
#pragma once

#include <cstddef>

enum class WindowId {
    Main,
    Present,
    PasseCompose,
    PasseSimple,
    FuturSimple,
    Imparfait,
    PlusQueParfait,
    Help,
    About,
};

inline constexpr std::size_t kWindowCount = 9;

constexpr std::size_t indexOf(WindowId id)
{
    return static_cast<std::size_t>(id);
}

// The main window and the tense windows are where the learner works; Help and About sit beside.
constexpr bool isWorkWindow(WindowId id)
{
    return indexOf(id) <= indexOf(WindowId::PlusQueParfait);
}

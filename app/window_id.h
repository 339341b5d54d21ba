// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The nine windows of the program, by name.
#pragma once

#include <cstddef>

enum class WindowId {
    Form1, // main window
    Form2, // présent
    Form3, // passé composé
    Form4, // passé simple
    Form5, // futur simple
    Form6, // imparfait
    Form7, // plus-que-parfait
    Form8, // help
    Form9, // about
};

inline constexpr std::size_t kWindowCount = 9;

constexpr std::size_t indexOf(WindowId id)
{
    return static_cast<std::size_t>(id);
}

// The main window and the tense windows are where the learner works; Help and About sit beside.
constexpr bool isWorkWindow(WindowId id)
{
    return indexOf(id) <= indexOf(WindowId::Form7);
}

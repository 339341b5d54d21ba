// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A tense window: the verb buttons, each running its own exercise, and the return button.
#pragma once

#include "drill/tense_description.h"
#include "ui/form_window.h"

class WindowRegistry;

class TenseWindow : public ui::FormWindow
{
    Q_OBJECT

public:
    TenseWindow(WindowRegistry& registry, const TenseDescription& tense);

    WindowId id() const { return m_tense.id; }
    const TenseDescription& tense() const { return m_tense; }
    WindowRegistry& registry() const { return m_registry; }

    // Draws the verdict at the print position and moves it down one line; a screen reader hears it.
    void print(QLatin1StringView verdict);

private:
    WindowRegistry& m_registry;
    const TenseDescription& m_tense;
};

// One click on a verb button: ask, compare, print the verdict. The typed line is not kept.
void RunExercise(TenseWindow& window, const Exercise& exercise);

// The return button: hide the tense window first, then show the main window.
void ReturnToMain(TenseWindow& window);

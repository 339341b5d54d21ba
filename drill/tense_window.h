// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A tense window: the verb buttons, each running its own exercise, and the return button.
#pragma once

#include "drill/navigator.h"
#include "drill/tense_description.h"
#include "ui/form_window.h"
#include "ui/line_dialog.h"

class TenseWindow : public ui::FormWindow
{
    Q_OBJECT

public:
    // Shown with the shared background picture; asks for answers through `asker`, which must
    // outlive the window, and goes back to the main window through `navigator`.
    TenseWindow(const TenseDescription& tense, Navigator& navigator, ui::BackgroundPicture& picture,
        const ui::LineAsker& asker);

    WindowId id() const { return m_tense.id; }
    const TenseDescription& tense() const { return m_tense; }
    Navigator& navigator() const { return m_navigator; }
    const ui::LineAsker& asker() const { return m_asker; }

    // Draws the verdict at the print position and moves it down one line; a screen reader hears it.
    void print(QLatin1StringView verdict);

private:
    const TenseDescription& m_tense;
    Navigator& m_navigator;
    const ui::LineAsker& m_asker;
};

// One click on a verb button: ask, compare, print the verdict. The typed line is not kept. A click
// that comes while a question is open asks nothing and prints nothing.
void runExercise(TenseWindow& window, const Exercise& exercise);

// The return button: hide the tense window first, then show the main window.
void returnToMain(TenseWindow& window);

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/tense_window.h"

#include "app/window_registry.h"
#include "drill/verdict.h"

#include <QPushButton>

TenseWindow::TenseWindow(WindowRegistry& registry, const TenseDescription& tense)
    : ui::FormWindow(tense.window, &registry.backgroundPicture())
    , m_registry(registry)
    , m_tense(tense)
{
    addButtons(tense.buttons);
    for (const Exercise& exercise : tense.exercises) {
        connect(button(exercise.button), &QPushButton::clicked, this,
            [this, &exercise] { RunExercise(*this, exercise); });
    }
    connect(
        button(tense.returnButton), &QPushButton::clicked, this, [this] { ReturnToMain(*this); });
}

void TenseWindow::print(QLatin1StringView verdict)
{
    clientArea().printLine(verdict);
}

void RunExercise(TenseWindow& window, const Exercise& exercise)
{
    const QString typed = window.registry().asker()(&window, exercise.prompt);
    window.print(verdictText(judge(typed, exercise.expected)));
}

void ReturnToMain(TenseWindow& window)
{
    window.registry().hide(window.id());
    window.registry().show(WindowId::Form1);
}

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/tense_window.h"

#include "drill/verdict.h"

#include <QPushButton>

TenseWindow::TenseWindow(const TenseDescription& tense, Navigator& navigator,
    ui::BackgroundPicture& picture, const ui::LineAsker& asker)
    : ui::FormWindow(tense.window, &picture)
    , m_tense(tense)
    , m_navigator(navigator)
    , m_asker(asker)
{
    addButtons(tense.buttons);
    for (const Exercise& exercise : tense.exercises) {
        connect(button(exercise.button), &QPushButton::clicked, this,
            [this, &exercise] { runExercise(*this, exercise); });
    }
    connect(
        button(tense.returnButton), &QPushButton::clicked, this, [this] { returnToMain(*this); });
}

void TenseWindow::print(QLatin1StringView verdict)
{
    clientArea().printLine(verdict);
}

void runExercise(TenseWindow& window, const Exercise& exercise)
{
    window.asker()(&window, exercise.prompt, [&window, &exercise](const QString& typed) {
        window.print(verdictText(judge(typed, exercise.expected)));
    });
}

void returnToMain(TenseWindow& window)
{
    window.navigator().hide(window.id());
    window.navigator().show(WindowId::Main);
}

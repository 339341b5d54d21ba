// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The comparison at the heart of the drill: the typed line must equal the expected answer
// character for character. Nothing is trimmed, collapsed, case-folded or normalised.
#pragma once

#include <QLatin1StringView>
#include <QStringView>

enum class Verdict { Correct, Wrong };

inline Verdict judge(QStringView typed, QLatin1StringView expected)
{
    return typed == expected ? Verdict::Correct : Verdict::Wrong;
}

constexpr QLatin1StringView verdictText(Verdict verdict)
{
    return verdict == Verdict::Correct ? QLatin1StringView("C`est correct")
                                       : QLatin1StringView("C`est mal");
}

static_assert(
    verdictText(Verdict::Correct).size() == 13 && verdictText(Verdict::Wrong).size() == 9);

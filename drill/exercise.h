// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// One drill: the verb button that runs it, the prompt the answer dialog shows, and the one line
// that earns "C`est correct". All plain ASCII, stored exactly as it must be typed: doubled and
// trailing spaces included.
#pragma once

#include <QLatin1StringView>
#include <QStringView>

struct Exercise
{
    QStringView button;
    QLatin1StringView prompt;
    QLatin1StringView expected;
};

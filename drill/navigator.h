// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a window may do to the others: show one or hide one, by its id. The windows are handed
// this, not whatever owns them.
#pragma once

#include "drill/window_id.h"

class Navigator
{
public:
    virtual ~Navigator() = default;

    // Visible, modeless, ownerless, in front. A visible window is only brought to the front.
    virtual void show(WindowId id) = 0;
    virtual void hide(WindowId id) = 0;
};

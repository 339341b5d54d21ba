// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Qt's Wayland plugin (6.4 and 6.8 alike) can hang the program as it disconnects, after the last
// window has gone: of its two event threads, the one told to quit first may leave with a read
// still announced to libwayland, and the other then waits for that read for ever, as does the
// program waiting for it. The learner sees nothing, but the program never ends.
#pragma once

#include <chrono>

namespace ui {

// Called once the event loop has returned: on Wayland, ends the program with STATUS should its
// teardown not have ended it WITHIN later. Ten seconds is well after any teardown that is only
// slow, a sanitizer's leak check on a busy machine included. Elsewhere does nothing.
void boundTeardown(int status, std::chrono::milliseconds within = std::chrono::seconds(10));

} // namespace ui

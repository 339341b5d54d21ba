// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Qt 6.4's Wayland plugin (Debian 12's) aborts the program now and then when a window is hidden
// just as the compositor answers the window's last frame: the plugin's event thread and the main
// thread then both free that frame's callback ("wl_proxy_unref: Assertion `proxy->refcount > 0'
// failed"; fixed in Qt 6.5). A learner meets it by leaving a window, or confirming an answer, right
// after a key press repainted it.
#pragma once

#include <functional>

class QWidget;

namespace ui {

// Runs ACTION, which hides WINDOW, once no frame of WINDOW's is in flight: with that plugin, once
// Qt has delivered the compositor's answer to the last frame (at most a second later); everywhere
// else at once. ACTION is dropped if WINDOW is destroyed first.
void whenNoFrameInFlight(QWidget& window, std::function<void()> action);

} // namespace ui

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A Qt program whose teardown never ends, as the Wayland plugin's sometimes does
// (ui/platform/wayland.cpp): its event loop returns 7, and the bound on its teardown, one second,
// must end it with that status.
#include "ui/font_description.h"
#include "ui/platform/platform.h"

#include <QTimer>
#include <thread>

int main(int argc, char* argv[])
{
    ui::platform::Application app(argc, argv, ui::plainFace());
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(7); });
    ui::platform::Application::run(std::chrono::seconds(1));
    std::this_thread::sleep_for(std::chrono::hours(1));
    return 0;
}

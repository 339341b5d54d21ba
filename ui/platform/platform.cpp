// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/platform.h"

#include "ui/platform/adaptations.h"

namespace ui::platform {

Environment::Environment()
{
    runOldWaylandThroughXWayland();
    prepareAccessibilityBridges();
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    registerCarriedFonts();
    settleDesktopFont();
    installToolkitTranslations(*this);
    keepLightColourScheme();
    keepWindowsOnScreen();
}

int Application::run(std::chrono::milliseconds teardownBound)
{
    const int status = QApplication::exec();
    boundTeardown(status, teardownBound);
    return status;
}

} // namespace ui::platform

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/platform.h"

#include "ui/platform/adaptations.h"

namespace ui::platform {

Environment::Environment()
    : m_fontconfigLoaded(loadFontconfigMeanwhile())
{
    runOldWaylandThroughXWayland();
    prepareAccessibilityBridges();
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
    if (m_fontconfigLoaded.valid())
        m_fontconfigLoaded.wait();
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

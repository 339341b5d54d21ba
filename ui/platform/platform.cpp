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

Application::Application(int& argc, char** argv, QStringView plainFace)
    : QApplication(argc, argv)
    , m_plainFace(plainFace.toString())
{
    if (m_fontconfigLoaded.valid())
        m_fontconfigLoaded.wait();
    registerCarriedFonts();
    settleDesktopFont(m_plainFace);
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

// The browser's Qt is built without threads (scripts/lib/web-qt.sh: a page served without
// cross-origin isolation cannot have them), and so is the program: std::async has none there.
// For as long as the browser build has no threads.
std::launch Application::meanwhile()
{
#if QT_CONFIG(thread)
    return std::launch::async;
#else
    return std::launch::deferred;
#endif
}

} // namespace ui::platform

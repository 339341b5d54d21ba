// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Everything the program does differently on one platform or with one version of Qt, in one
// place. The rest of the program asks these functions, never which platform or Qt it runs on. Each
// adaptation says what it works around and when it can go.
#pragma once

#include <QApplication>
#include <QSize>
#include <QString>
#include <QStringView>
#include <chrono>
#include <future>

class QPalette;
class QWidget;

namespace ui::platform {

// What has to be settled before Qt's application object exists: which Qt platform plugin runs the
// program and which accessibility bridges start; and fontconfig's set-up, begun meanwhile. Only a
// base of Application.
class Environment
{
protected:
    Environment();

    std::future<void> m_fontconfigLoaded; // see ui/platform/fonts.cpp
};

// The program's application object, made once by main and by every test: the environment first,
// then Qt, then what each platform needs before the first window (the fonts the program carries,
// the toolkit's translations, light colours, windows kept on a browser's page). Its static members
// are the program's only questions about the platform it runs on.
class Application : private Environment, public QApplication
{
public:
    // PLAIN_FACE: the program's plain face, which draws the desktop's text where the system lacks
    // the desktop's own font.
    Application(int& argc, char** argv, QStringView plainFace);

    // Tells a browser's page the largest frame of any window the program shows, so that a page
    // smaller than that (a phone's) is shown zoomed out to hold it whole. Elsewhere does nothing.
    static void fitPageTo(QSize largestFrame);

    // Runs the event loop and returns its status; where Qt's teardown can hang (Wayland), the
    // program ends with that status at most TEARDOWN_BOUND after the loop returned.
    static int run(std::chrono::milliseconds teardownBound = std::chrono::seconds(10));

    // How work begun meanwhile runs: on a thread of its own where there are threads, else (the
    // browser) when its result is first asked for.
    static std::launch meanwhile();

    // Says SPOKEN to a screen reader through the toolkit's own channel for announcements, and, in
    // the browser, adds it to the page's log of verdicts. False where Qt has no such channel
    // (before 6.8): the caller then shows a notification of its own.
    static bool announce(QWidget& window, const QString& spoken);
    // Empties the page's log of verdicts (in the browser; elsewhere does nothing).
    static void clearAnnouncements();

    // Whether the page itself holds the printed lines for screen readers (the browser's verdict
    // log), so that the windows need not expose them a second time.
    static bool pageHoldsPrintedLines();

private:
    QString m_plainFace;
};

// The toolkit's own light colours, as Qt draws its widgets where the desktop chooses none.
QPalette lightPalette();

} // namespace ui::platform

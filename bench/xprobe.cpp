// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Measures a GUI program from outside, on the X server in $DISPLAY: starts it, times how long its
// window takes to be mapped and first painted, then follows a script of user actions sent through
// XTest (clicks, keys) and reports click-to-dialog times and the program's peak resident set.
//
//   xprobe SCRIPT -- COMMAND [ARGS...]
//
// SCRIPT lines (blank lines and # comments are skipped):
//   start TITLE                        wait for TITLE mapped, then painted: the program's own
//                                      window, not a window manager's frame, and a picture, not
//                                      a plain fill; prints map_ms, paint_ms
//   click TITLE X Y CLIENT_HEIGHT      click at (X, Y) of the client area of the window TITLE; the
//                                      client area is the bottom CLIENT_HEIGHT pixels (below a
//                                      menu bar), or the whole window when CLIENT_HEIGHT is 0
//   move TITLE X Y                     moves the window TITLE
//   expect TITLE                       wait until a window titled TITLE is mapped
//   dialog TITLE X Y CLIENT_HEIGHT DLG click, time until a window titled DLG is mapped, press
//                                      Escape and wait until it is gone; prints click_ms
//   rss LABEL                          prints LABEL_kib, the program's peak resident set (VmHWM)
//   anon LABEL                         prints LABEL_kib, its anonymous memory now (RssAnon)
//   sleep MS
// Every output line is KEY=VALUE. The program is ended (SIGTERM) when the script is done.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include "tests/tools/x11_title.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

pid_t g_child = -1; // the measured program, ended whatever happens to the probe

[[noreturn]] void die(const std::string& message)
{
    std::fprintf(stderr, "xprobe: %s\n", message.c_str());
    if (g_child > 0) {
        kill(g_child, SIGTERM);
        waitpid(g_child, nullptr, 0);
    }
    std::exit(1);
}

// Windows come and go while the probe watches them; a request about one already destroyed fails
// harmlessly, so X errors are ignored.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

class Probe
{
public:
    Probe()
        : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            die("cannot open display");
        int error = 0;
        if (!XDamageQueryExtension(m_display, &m_damageEvent, &error))
            die("no DAMAGE extension");
        int major = 0, minor = 0, opcode = 0;
        if (!XTestQueryExtension(m_display, &opcode, &error, &major, &minor))
            die("no XTEST extension");
        XSetErrorHandler(ignoreXError);
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
    }

    void launch(char** argv)
    {
        m_started = Clock::now();
        m_pid = fork();
        if (m_pid == 0) {
            // The program's output must not hold the probe's output open.
            if (FILE* null = std::fopen("/dev/null", "w")) {
                dup2(fileno(null), STDOUT_FILENO);
                dup2(fileno(null), STDERR_FILENO);
            }
            execvp(argv[0], argv);
            _exit(127);
        }
        g_child = m_pid;
    }

    void finish()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    void run(std::istream& script)
    {
        std::string line;
        while (std::getline(script, line)) {
            std::istringstream words(line);
            std::string verb;
            if (!(words >> verb) || verb[0] == '#')
                continue;
            if (verb == "start")
                start(rest(words));
            else if (verb == "click")
                clickStep(words);
            else if (verb == "expect")
                waitMapped(rest(words), 5000);
            else if (verb == "dialog")
                dialogStep(words);
            else if (verb == "move")
                moveStep(words);
            else if (verb == "rss")
                std::printf("%s_kib=%ld\n", rest(words).c_str(), statusValue("VmHWM:"));
            else if (verb == "anon")
                std::printf("%s_kib=%ld\n", rest(words).c_str(), statusValue("RssAnon:"));
            else if (verb == "sleep") {
                int ms = 0;
                words >> ms;
                pump(ms);
            } else
                die("unknown step: " + verb);
            std::fflush(stdout);
        }
    }

private:
    static std::string rest(std::istringstream& words)
    {
        std::string r;
        std::getline(words >> std::ws, r);
        return r;
    }

    // Handles one event, noting maps, unmaps and the first paint of each window. A window manager
    // moves each new window into a frame of its own, where the root's substructure no longer sees
    // it map; so every new window is also watched itself, from the moment it is created.
    void handle(XEvent& event)
    {
        if (event.type == CreateNotify) {
            const Window created = event.xcreatewindow.window;
            XDamageCreate(m_display, created, XDamageReportNonEmpty);
            XSelectInput(m_display, created, StructureNotifyMask);
            XWindowAttributes attributes;
            if (XGetWindowAttributes(m_display, created, &attributes)
                && attributes.map_state != IsUnmapped)
                m_mapped.try_emplace(created, Clock::now());
        } else if (event.type == MapNotify) {
            // Seen twice while the window is the root's child: the first report counts.
            m_mapped.try_emplace(event.xmap.window, Clock::now());
        } else if (event.type == UnmapNotify || event.type == DestroyNotify) {
            m_mapped.erase(
                event.type == UnmapNotify ? event.xunmap.window : event.xdestroywindow.window);
        } else if (event.type == m_damageEvent + XDamageNotify) {
            const auto now = Clock::now();
            auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
            XDamageSubtract(m_display, damage->damage, None, None);
            if (!m_painted.count(damage->drawable) && showsPicture(damage->drawable))
                m_painted.emplace(damage->drawable, now);
        }
    }

    void pump(int ms)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < end) {
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                handle(event);
            }
            usleep(200);
        }
    }

    // Waits until a mapped window has the title; returns it and when it was mapped.
    std::pair<Window, Clock::time_point> waitMapped(const std::string& title, int timeoutMs)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (Clock::now() < end) {
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                handle(event);
            }
            for (const auto& [w, when] : m_mapped)
                if (windowTitle(m_display, w) == title)
                    return {w, when};
            usleep(100);
        }
        die("no window titled \"" + title + "\" was mapped");
    }

    // Whether a window shows more than one colour, along three rows. Wine fills a window with a
    // plain colour as it maps it, well before the program paints there: that is no paint yet.
    bool showsPicture(Window w)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, w, &attributes) || attributes.map_state != IsViewable)
            return false;
        const int width = attributes.width, height = attributes.height;
        for (const int y : {height / 4, height / 2, 3 * height / 4}) {
            XImage* row = XGetImage(m_display, w, 0, y, width, 1, AllPlanes, ZPixmap);
            if (!row)
                continue;
            const unsigned long first = XGetPixel(row, 0, 0);
            bool differs = false;
            for (int x = 1; x < width && !differs; ++x)
                differs = XGetPixel(row, x, 0) != first;
            XDestroyImage(row);
            if (differs)
                return true;
        }
        return false;
    }

    // The program's own window: a window manager puts each window in a frame of its own, which
    // bears the same title and is painted by the manager (its title bar); the innermost window
    // with the title is the program's.
    Window ownWindow(Window window, const std::string& title)
    {
        Window root = 0, parent = 0, own = window;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, window, &root, &parent, &children, &count))
            return own;
        for (unsigned int i = 0; i < count && own == window; ++i) {
            const Window inner = ownWindow(children[i], title);
            if (inner != children[i] || windowTitle(m_display, inner) == title)
                own = inner;
        }
        if (children)
            XFree(children);
        return own;
    }

    void start(const std::string& title)
    {
        const auto [found, foundMapped] = waitMapped(title, 20000);
        const Window window = ownWindow(found, title);
        const auto mapped = m_mapped.count(window) ? m_mapped.at(window) : foundMapped;
        std::printf(
            "map_ms=%.2f\n", std::chrono::duration<double, std::milli>(mapped - m_started).count());
        const auto end = Clock::now() + std::chrono::seconds(10);
        while (!m_painted.count(window) && Clock::now() < end)
            pump(1);
        if (!m_painted.count(window))
            die("the window was never painted");
        std::printf("paint_ms=%.2f\n",
            std::chrono::duration<double, std::milli>(m_painted[window] - m_started).count());
    }

    void clickAt(const std::string& title, int x, int y, int clientHeight)
    {
        const Window w = waitMapped(title, 5000).first;
        XWindowAttributes attributes;
        XGetWindowAttributes(m_display, w, &attributes);
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates(m_display, w, DefaultRootWindow(m_display), x,
            y + (clientHeight > 0 ? attributes.height - clientHeight : 0), &rootX, &rootY, &child);
        XTestFakeMotionEvent(m_display, -1, rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XFlush(m_display);
    }

    void clickStep(std::istringstream& words)
    {
        int x = 0, y = 0, h = 0;
        std::string title;
        words >> std::quoted(title) >> x >> y >> h;
        clickAt(title, x, y, h);
    }

    void moveStep(std::istringstream& words)
    {
        int x = 0, y = 0;
        std::string title;
        words >> std::quoted(title) >> x >> y;
        XMoveWindow(m_display, waitMapped(title, 5000).first, x, y);
        XFlush(m_display);
        pump(50);
    }

    void dialogStep(std::istringstream& words)
    {
        int x = 0, y = 0, h = 0;
        std::string title;
        words >> std::quoted(title) >> x >> y >> h;
        const std::string dialog = rest(words);
        pump(30); // let the last dialog's window go before the next click
        const auto clicked = Clock::now();
        clickAt(title, x, y, h);
        const Window w = waitMapped(dialog, 5000).first;
        std::printf("click_ms=%.2f\n", msSince(clicked));
        dismiss(w);
    }

    // Presses Escape once the dialog has the keyboard focus, until it is gone.
    void dismiss(Window dialog)
    {
        const KeyCode escape = XKeysymToKeycode(m_display, XK_Escape);
        for (int attempt = 0; attempt < 5 && m_mapped.count(dialog); ++attempt) {
            const auto focusBy = Clock::now() + std::chrono::seconds(2);
            while (Clock::now() < focusBy && !hasFocus(dialog))
                pump(1);
            XTestFakeKeyEvent(m_display, escape, True, CurrentTime);
            XTestFakeKeyEvent(m_display, escape, False, CurrentTime);
            XFlush(m_display);
            const auto goneBy = Clock::now() + std::chrono::seconds(1);
            while (Clock::now() < goneBy && m_mapped.count(dialog))
                pump(1);
        }
        if (m_mapped.count(dialog))
            die("the dialog would not close");
    }

    bool hasFocus(Window w)
    {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(m_display, &focus, &revert);
        return focus == w;
    }

    // A "Key: value kB" line of the program's /proc status.
    long statusValue(const std::string& wanted) const
    {
        std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
        std::string key;
        long value = -1;
        while (status >> key) {
            if (key == wanted) {
                status >> value;
                break;
            }
        }
        return value;
    }

    Display* m_display;
    int m_damageEvent = 0;
    pid_t m_pid = -1;
    Clock::time_point m_started;
    std::map<Window, Clock::time_point> m_mapped;
    std::map<Window, Clock::time_point> m_painted; // its first picture (showsPicture)
};

} // namespace

int main(int argc, char** argv)
{
    int dash = 1;
    while (dash < argc && std::string(argv[dash]) != "--")
        ++dash;
    if (dash != 2 || dash + 1 >= argc)
        die("usage: xprobe SCRIPT -- COMMAND [ARGS...]");
    std::ifstream script(argv[1]);
    if (!script)
        die(std::string("cannot read ") + argv[1]);
    Probe probe;
    probe.launch(argv + dash + 1);
    probe.run(script);
    probe.finish();
    return 0;
}

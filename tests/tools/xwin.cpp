// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A small Xlib helper for the end-to-end tests and the benchmarks: finds top-level windows by
// title on the X server in $DISPLAY (with or without a window manager), waits for them, and asks
// them to close as a window manager would (WM_DELETE_WINDOW).
//
//   xwin wait-mapped TITLE [TIMEOUT_MS]   prints the window id once a window so titled is mapped
//   xwin wait-unmapped TITLE [TIMEOUT_MS] returns once no window so titled is mapped
//   xwin wait-focused TITLE [TIMEOUT_MS]  returns once the keyboard focus is in a window so titled
//   xwin count TITLE                      prints how many mapped windows have that title
//   xwin close TITLE                      sends WM_DELETE_WINDOW to every window so titled
//   xwin mapped-count                     prints how many top-level windows are mapped
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "x11_title.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

bool isMapped(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Top-level client windows: the window manager's list of the windows it manages when one runs
// (it has put them inside frames of its own), else the children of the root.
std::vector<Window> topLevels(Display* display)
{
    std::vector<Window> result;
    Window root = DefaultRootWindow(display);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, root, XInternAtom(display, "_NET_CLIENT_LIST", False), 0,
            1 << 16, False, XA_WINDOW, &type, &format, &count, &after, &data)
            == Success
        && type == XA_WINDOW && format == 32) {
        const auto* clients = reinterpret_cast<const unsigned long*>(data);
        result.assign(clients, clients + count);
        XFree(data);
        return result;
    }
    if (data)
        XFree(data);
    Window parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &childCount))
        return result;
    for (unsigned int i = 0; i < childCount; ++i)
        result.push_back(children[i]);
    if (children)
        XFree(children);
    return result;
}

std::vector<Window> mappedWithTitle(Display* display, const char* title)
{
    std::vector<Window> found;
    for (Window w : topLevels(display)) {
        if (isMapped(display, w) && (!title || windowTitle(display, w) == title))
            found.push_back(w);
    }
    return found;
}

int waitMapped(Display* display, const char* title, long timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto found = mappedWithTitle(display, title);
        if (!found.empty()) {
            std::printf("0x%lx\n", found.front());
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::fprintf(stderr, "xwin: no mapped window titled \"%s\" within %ld ms\n", title, timeoutMs);
    return 1;
}

int waitUnmapped(Display* display, const char* title, long timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (mappedWithTitle(display, title).empty())
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::fprintf(stderr, "xwin: \"%s\" still mapped after %ld ms\n", title, timeoutMs);
    return 1;
}

// Whether the X input focus is in `window` or one of its descendants.
bool hasFocus(Display* display, Window window)
{
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    while (focus != None && focus != PointerRoot) {
        if (focus == window)
            return true;
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int childCount = 0;
        if (!XQueryTree(display, focus, &root, &parent, &children, &childCount))
            return false;
        if (children)
            XFree(children);
        if (parent == root)
            return false;
        focus = parent;
    }
    return false;
}

int waitFocused(Display* display, const char* title, long timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        for (Window w : mappedWithTitle(display, title)) {
            if (hasFocus(display, w))
                return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::fprintf(stderr, "xwin: the focus is not in \"%s\" after %ld ms\n", title, timeoutMs);
    return 1;
}

int closeWindows(Display* display, const char* title)
{
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    const auto found = mappedWithTitle(display, title);
    for (Window w : found) {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.window = w;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, w, False, NoEventMask, &event);
    }
    XFlush(display);
    if (found.empty()) {
        std::fprintf(stderr, "xwin: no mapped window titled \"%s\"\n", title);
        return 1;
    }
    return 0;
}

// Windows come and go while they are looked at (wine makes and drops helper windows all the time);
// a request about one already destroyed fails harmlessly.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr,
            "usage: xwin wait-mapped|wait-unmapped|wait-focused|count|close TITLE [TIMEOUT_MS] | mapped-count\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xwin: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(ignoreXError);
    const std::string command = argv[1];
    int status = 2;
    if (command == "wait-mapped" && argc >= 3)
        status = waitMapped(display, argv[2], argc >= 4 ? std::atol(argv[3]) : 10000);
    else if (command == "wait-unmapped" && argc >= 3)
        status = waitUnmapped(display, argv[2], argc >= 4 ? std::atol(argv[3]) : 10000);
    else if (command == "wait-focused" && argc >= 3)
        status = waitFocused(display, argv[2], argc >= 4 ? std::atol(argv[3]) : 10000);
    else if (command == "count" && argc >= 3)
        status = (std::printf("%zu\n", mappedWithTitle(display, argv[2]).size()), 0);
    else if (command == "close" && argc >= 3)
        status = closeWindows(display, argv[2]);
    else if (command == "mapped-count")
        status = (std::printf("%zu\n", mappedWithTitle(display, nullptr).size()), 0);
    XCloseDisplay(display);
    return status;
}

// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a screen reader does first on Windows: it asks a window for its UI Automation root. From
// then on the toolkit's bridge is active and passes the program's events, its announcements
// among them, to UI Automation.
//   uia_ask.exe TITLE    waits up to 10 s for a top-level window of that title, asks it, and
//                        exits with 0 when the window answered with a UI Automation provider.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The object id a UI Automation client asks for (UiaRootObjectId in the Windows headers).
constexpr LPARAM kUiaRootObjectId = -25;

std::wstring wide(const char* text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring result(size > 0 ? std::size_t(size) : 0u, L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_UTF8, 0, text, -1, result.data(), size);
    if (!result.empty())
        result.pop_back(); // the terminating NUL
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: uia_ask.exe TITLE\n");
        return 2;
    }
    const std::wstring title = wide(argv[1]);
    HWND window = nullptr;
    for (int i = 0; i < 100 && !window; ++i) {
        window = FindWindowW(nullptr, title.c_str());
        if (!window)
            Sleep(100);
    }
    if (!window) {
        std::fprintf(stderr, "uia_ask: no window titled %s\n", argv[1]);
        return 1;
    }
    DWORD_PTR provider = 0;
    if (!SendMessageTimeoutW(
            window, WM_GETOBJECT, 0, kUiaRootObjectId, SMTO_ABORTIFHUNG, 5000, &provider)
        || provider == 0) {
        std::fprintf(stderr, "uia_ask: %s gave no UI Automation provider\n", argv[1]);
        return 1;
    }
    std::printf("uia_ask: %s answered with a UI Automation provider\n", argv[1]);
    return 0;
}

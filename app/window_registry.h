// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Owns the nine windows. Each is made by the factory it was given the first time anything refers
// to it, and lives until the program ends: leaving a window hides it, so it keeps its place and its
// state. Closing the main window or a tense window ends the program.
#pragma once

#include "app/close_policy.h"
#include "drill/navigator.h"

#include <array>
#include <functional>
#include <memory>

class QWidget;

class WindowRegistry : public Navigator
{
public:
    using Factory = std::function<std::unique_ptr<QWidget>(WindowId)>;

    explicit WindowRegistry(Factory factory);
    ~WindowRegistry() override;
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // The window's single instance, created on first reference.
    QWidget& window(WindowId id);
    // The instance if it exists yet, without creating it.
    QWidget* existing(WindowId id) const;

    void show(WindowId id) override;
    void hide(WindowId id) override;

private:
    Factory m_factory;
    ClosePolicy m_closePolicy; // outlives the windows it watches
    std::array<std::unique_ptr<QWidget>, kWindowCount> m_windows;
    std::array<bool, kWindowCount> m_shownBefore {};
};
